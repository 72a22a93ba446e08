// gensound_test DIR: decodes gensound's output and checks length, level, loop seam and click ends.
// Build: g++ -std=c++20 -O2 tools/gensound_test.cpp -lvorbisfile -lvorbis -logg -lm
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Decodes a music loop and a short touch sound from Ogg Vorbis into float samples, measures them
// and prints a verdict per test. Both checkers first have decode() fill a Decoded, then take
// levels from peakOf() and toDb() and pass each verdict to check(). The shared failures counter
// gathers failed checks and failed decodes alike, and main() turns it into the summary and exit
// status.
struct Decoded {
  int rate = 0;
  int channels = 0;
  long loopLength = -1;                     // from the LOOPLENGTH tag, -1 if absent
  std::vector<std::vector<float>> samples;  // one vector per channel
  std::size_t frames() const { return samples.empty() ? 0 : samples.front().size(); }
};

bool decode(const std::string& path, Decoded& out) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) {
    std::fprintf(stderr, "FAIL %s: not a readable Ogg Vorbis file\n", path.c_str());
    return false;
  }
  const vorbis_info* info = ov_info(&vf, -1);
  out.rate = static_cast<int>(info->rate);
  out.channels = info->channels;
  // One empty vector per channel has to exist before the read loop, which appends by channel
  // index.
  out.samples.assign(out.channels, {});
  if (vorbis_comment* vc = ov_comment(&vf, -1)) {
    if (const char* len = vorbis_comment_query(vc, "LOOPLENGTH", 0))
      out.loopLength = std::atol(len);
  }
  bool ok = true;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    // Returns at most 4096 frames per channel and often fewer, 0 at the end and a negative code on
    // error. The samples sit in the decoder's own buffers, valid only until the next read, so they
    // are copied out at once.
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      std::fprintf(stderr, "FAIL %s: decode error %ld\n", path.c_str(), n);
      ok = false;
      break;
    }
    for (int c = 0; c < out.channels; ++c)
      out.samples[c].insert(out.samples[c].end(), pcm[c], pcm[c] + n);
  }
  ov_clear(&vf);
  return ok;
}

// The floor keeps log10 finite: digital silence comes out as -240 dB, and 0.5 as about -6.02 dB.
double toDb(double v) { return 20.0 * std::log10(std::max(v, 1e-12)); }

double peakOf(const Decoded& d) {
  double peak = 0.0;
  for (const auto& ch : d.samples)
    for (float s : ch) peak = std::max(peak, static_cast<double>(std::abs(s)));
  return peak;
}

int failures = 0;

// A failed check is only counted, so one run reports all the measurements of a file.
void check(bool ok, const char* what) {
  std::printf("  %s %s\n", ok ? "ok  " : "FAIL", what);
  if (!ok) ++failures;
}

void checkMusic(const std::string& path) {
  Decoded d;
  if (!decode(path, d)) {
    ++failures;
    return;
  }
  const double seconds = static_cast<double>(d.frames()) / d.rate;
  const double peak = peakOf(d);
  std::printf("%s: %d Hz, %d ch, %zu frames (%.3f s), LOOPLENGTH %ld, peak %.4f (%.2f dBFS)\n",
              path.c_str(), d.rate, d.channels, d.frames(), seconds, d.loopLength, peak,
              toDb(peak));
  check(d.rate == 44100, "44.1 kHz");
  check(seconds >= 20.0 && seconds <= 40.0, "20 to 40 seconds long");
  // A missing tag leaves loopLength at -1, which can't match a frame count, so it fails here too.
  check(d.loopLength == static_cast<long>(d.frames()), "decoded length equals LOOPLENGTH");
  check(peak < 1.0 && toDb(peak) > -4.5 && toDb(peak) < -2.0, "peak near -3 dBFS, no clipping");

  // The jump from the last sample to the first should look like any other step in the file.
  const std::size_t n = d.frames();
  for (int c = 0; c < d.channels; ++c) {
    const auto& x = d.samples[c];
    std::vector<double> steps(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) steps[i] = std::abs(x[i + 1] - x[i]);
    double mean = 0.0;
    for (double s : steps) mean += s;
    mean /= steps.size();
    std::sort(steps.begin(), steps.end());
    // Needs the ascending sort above. Multiplying before dividing keeps the integer index exact:
    // 1000 steps give index 990. The last element is then the maximum.
    const double p99 = steps[steps.size() * 99 / 100];
    const double seam = std::abs(x.front() - x.back());
    // What the music itself is doing right there: the largest step within 64 samples.
    double local = 0.0, localBend = 0.0;
    // Covers the first 64 and last 64 steps of the channel. The slope terms reach x[65] and x[n -
    // 66], so n must be at least 66.
    for (std::size_t i = 1; i <= 64; ++i) {
      local =
          std::max<double>({local, std::abs(x[i] - x[i - 1]), std::abs(x[n - i] - x[n - i - 1])});
      localBend = std::max<double>({localBend, std::abs(x[i + 1] - 2 * x[i] + x[i - 1]),
                                    std::abs(x[n - i] - 2 * x[n - i - 1] + x[n - i - 2])});
    }
    // Slope continuity too: the step before the seam against the step after it.
    const double bend = std::abs((x[0] - x[n - 1]) - (x[n - 1] - x[n - 2]));
    std::printf(
        "  ch%d: last %+.5f first %+.5f | seam step %.5f, largest nearby step %.5f | "
        "whole file: mean step %.5f, p99 %.5f, max %.5f | slope change %.5f, largest "
        "nearby %.5f\n",
        c, x.back(), x.front(), seam, local, mean, p99, steps.back(), bend, localBend);
    // The factor leaves a quarter of headroom: a largest nearby step of 0.04 allows a seam step of
    // up to 0.05.
    check(seam <= 1.25 * local, "seam step no larger than the steps around it");
    std::vector<double> bends(n - 2);
    for (std::size_t i = 0; i + 2 < n; ++i) bends[i] = std::abs(x[i + 2] - 2 * x[i + 1] + x[i]);
    std::sort(bends.begin(), bends.end());
    std::printf("  ch%d: slope changes over the whole file: p50 %.5f, p99 %.5f, p99.9 %.5f\n", c,
                bends[bends.size() / 2], bends[bends.size() * 99 / 100],
                bends[bends.size() * 999 / 1000]);
    // Lossy coding leaves independent noise on either side of the seam, so allow that much.
    check(bend <= 0.02, "seam slope change within the codec's noise (< -34 dBFS)");
  }
}

void checkTouch(const std::string& path) {
  Decoded d;
  if (!decode(path, d)) {
    ++failures;
    return;
  }
  // DC, end values and attack time come from the first channel alone, while the peak level covers
  // every channel.
  const auto& x = d.samples.front();
  const double ms = 1000.0 * d.frames() / d.rate;
  const double peak = peakOf(d);
  double mean = 0.0;
  for (float s : x) mean += s;
  mean /= x.size();
  std::printf(
      "%s: %d Hz, %d ch, %zu frames (%.1f ms), peak %.4f (%.2f dBFS), DC %+.6f, "
      "first %+.5f, last %+.5f\n",
      path.c_str(), d.rate, d.channels, d.frames(), ms, peak, toDb(peak), mean, x.front(),
      x.back());
  // The strict comparison keeps the earliest of equally loud samples, so the attack time refers to
  // the first one.
  std::size_t peakAt = 0;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (std::abs(x[i]) > std::abs(x[peakAt])) peakAt = i;
  std::printf("  peak at %.2f ms\n", 1000.0 * peakAt / d.rate);
  check(ms >= 30.0 && ms <= 120.0, "30 to 120 ms long");
  check(peak < 1.0 && toDb(peak) > -4.5 && toDb(peak) < -2.0, "peak near -3 dBFS, no clipping");
  check(std::abs(mean) < 1e-3, "no DC offset");
  check(std::abs(x.front()) < 0.01 && std::abs(x.back()) < 0.01, "starts and ends near zero");
  // At 44100 Hz, sample 440 is at about 9.98 ms and passes, while sample 441 is at exactly 10 ms
  // and fails.
  check(peakAt * 1000.0 / d.rate < 10.0, "quick attack");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  checkMusic(dir + "/music.ogg");
  checkTouch(dir + "/touch.ogg");
  // The success text has no placeholder, so printf ignores the extra argument.
  std::printf(failures ? "%d check(s) failed\n" : "all checks passed\n", failures);
  return failures ? 1 : 0;
}
