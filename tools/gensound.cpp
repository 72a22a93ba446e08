// gensound OUT_DIR: synthesises the background music loop and the touch click as Ogg Vorbis.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kPeakDb = -3.0;

// Whole samples per beat, so the bars tile the loop with no rounding drift.
constexpr int kBpm = 72;
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 8;
static_assert(kRate * 60 % kBpm == 0);
constexpr int kFramesPerBeat = kRate * 60 / kBpm;
constexpr int kLoopFrames = kFramesPerBeat * kBeatsPerBar * kBars;
constexpr double kLoopSeconds = static_cast<double>(kLoopFrames) / kRate;

// ---------------------------------------------------------------------------------------------
// Small helpers

// Fixed-seed xorshift, not <random> distributions, whose output differs between libraries.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed) {}
  // Uniform in [-1, 1].
  double bipolar() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483647.5 - 1.0;
  }

 private:
  std::uint32_t state_;
};

double midiToHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

double centsToRatio(double cents) { return std::pow(2.0, cents / 1200.0); }

// Nudges a frequency (by well under a cent) to a whole number of cycles per loop, so sustained
// tones keep their phase across the seam.
double loopPeriodic(double hz) { return std::round(hz * kLoopSeconds) / kLoopSeconds; }

double secondsToFrames(double seconds) { return seconds * kRate; }

int beatToFrame(double beat) { return static_cast<int>(std::lround(beat * kFramesPerBeat)); }

// Raised-cosine rise from 0 to 1 over `len` seconds: smooth enough that nothing clicks.
double ramp(double t, double len) {
  if (t <= 0.0) return 0.0;
  if (t >= len) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * t / len);
}

// Attack, hold, then a release that exactly mirrors the attack, so crossfades sum to one.
double padEnvelope(double t, double attack, double hold, double release) {
  return ramp(t, attack) * (1.0 - ramp(t - hold, release));
}

std::pair<double, double> panGains(double pan) {
  const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
  return {std::cos(angle), std::sin(angle)};
}

// ---------------------------------------------------------------------------------------------
// Buffers

struct Stereo {
  explicit Stereo(std::size_t frames) : left(frames), right(frames) {}
  std::size_t frames() const { return left.size(); }
  std::vector<double> left;
  std::vector<double> right;
};

// Adds voice(i) for i in [0, length) starting at `start`; indices wrap, so tails that run past
// the end of the loop continue from its top.
template <typename Voice>
void addWrapped(Stereo& out, int start, int length, double pan, Voice&& voice) {
  const auto [gainL, gainR] = panGains(pan);
  const std::size_t frames = out.frames();
  for (int i = 0; i < length; ++i) {
    const double s = voice(i);
    const std::size_t k = static_cast<std::size_t>(start + i) % frames;
    out.left[k] += gainL * s;
    out.right[k] += gainR * s;
  }
}

double peakOf(const std::vector<double>& samples) {
  double peak = 0.0;
  for (double s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

double rmsOf(const std::vector<double>& samples) {
  double sum = 0.0;
  for (double s : samples) sum += s * s;
  return samples.empty() ? 0.0 : std::sqrt(sum / samples.size());
}

void scale(std::vector<double>& samples, double gain) {
  for (double& s : samples) s *= gain;
}

void normalise(std::vector<std::vector<double>*> channels, double peakDb) {
  double peak = 0.0;
  for (const auto* ch : channels) peak = std::max(peak, peakOf(*ch));
  if (peak <= 0.0) return;
  const double gain = std::pow(10.0, peakDb / 20.0) / peak;
  for (auto* ch : channels) scale(*ch, gain);
}

// ---------------------------------------------------------------------------------------------
// Synth voices (each returns one sample at t seconds)

// Soft additive pad; the upper partials breathe slowly so the chord never sits perfectly still.
double padVoice(double hz, double t, double breath) {
  constexpr std::array<double, 6> kPartials = {1.0, 0.36, 0.17, 0.09, 0.05, 0.03};
  const double theta = kTwoPi * hz * t;
  const double twoCos = 2.0 * std::cos(theta);
  // sin((n+1)x) = 2cos(x)sin(nx) - sin((n-1)x): one sine and one cosine for all partials.
  double previous = 0.0;
  double current = std::sin(theta);
  double s = current;
  for (std::size_t n = 1; n < kPartials.size(); ++n) {
    const double next = twoCos * current - previous;
    previous = current;
    current = next;
    s += kPartials[n] * breath * current;
  }
  return s;
}

// Two-operator FM bell: a harmonic modulator gives warmth, a short inharmonic one the strike.
double bellDecaySeconds(double hz) { return 1.3 * std::pow(440.0 / hz, 0.3); }

double bellVoice(double hz, double decay, double t) {
  const double warm = 1.0 * std::exp(-t / 0.30);
  const double strike = 0.8 * std::exp(-t / 0.04);
  const double mod = warm * std::sin(kTwoPi * hz * t) + strike * std::sin(kTwoPi * 3.5 * hz * t);
  const double shimmer = 0.15 * std::exp(-t / 0.5) * std::sin(kTwoPi * 2.0 * hz * t);
  return ramp(t, 0.004) * std::exp(-t / decay) * (std::sin(kTwoPi * hz * t + mod) + shimmer);
}

// Music-box pluck: nearly a sine, with overtones that fade faster than the fundamental.
double pluckVoice(double hz, double t) {
  const double s = std::sin(kTwoPi * hz * t) +
                   0.25 * std::exp(-t / 0.15) * std::sin(kTwoPi * 2.0 * hz * t) +
                   0.08 * std::exp(-t / 0.07) * std::sin(kTwoPi * 3.0 * hz * t);
  return ramp(t, 0.003) * std::exp(-t / 0.45) * s;
}

// Round bass: sine with a little second harmonic so it is audible on small speakers.
double bassVoice(double hz, double t) {
  return std::sin(kTwoPi * hz * t) + 0.2 * std::sin(kTwoPi * 2.0 * hz * t);
}

// ---------------------------------------------------------------------------------------------
// The score: A minor, 72 bpm, eight bars that resolve back into the first

struct Chord {
  double beat;
  double beats;
  std::array<int, 4> tones;
};

struct BassNote {
  double beat;
  double beats;
  int midi;
};

struct BellNote {
  double beat;
  int midi;
};

constexpr std::array kChords = {
    Chord{0, 4, {57, 60, 64, 71}},   // Am(add9)
    Chord{4, 4, {53, 57, 60, 64}},   // Fmaj7
    Chord{8, 4, {55, 60, 64, 71}},   // Cmaj7
    Chord{12, 4, {55, 59, 62, 64}},  // Em7
    Chord{16, 4, {57, 60, 64, 71}},  // Am(add9)
    Chord{20, 4, {53, 57, 60, 64}},  // Fmaj7
    Chord{24, 4, {53, 57, 60, 62}},  // Dm7
    Chord{28, 2, {57, 59, 62, 64}},  // E7sus4
    Chord{30, 2, {56, 59, 62, 64}},  // E7, leading back to Am
};

constexpr std::array kBass = {
    BassNote{0, 4, 45},  BassNote{4, 4, 41},  BassNote{8, 4, 48},  BassNote{12, 4, 40},
    BassNote{16, 4, 45}, BassNote{20, 4, 41}, BassNote{24, 4, 38}, BassNote{28, 4, 40},
};

constexpr std::array kMelody = {
    BellNote{0, 76},  BellNote{1, 81},    BellNote{2, 83},                       // bar 1
    BellNote{4, 84},  BellNote{5.5, 83},  BellNote{6, 81},                       // bar 2
    BellNote{8, 79},  BellNote{10, 76},   BellNote{11, 74},                      // bar 3
    BellNote{12, 76}, BellNote{15, 71},                                          // bar 4
    BellNote{16, 72}, BellNote{17, 76},   BellNote{18, 81}, BellNote{19.5, 79},  // bar 5
    BellNote{20, 81}, BellNote{21.5, 79}, BellNote{22, 77}, BellNote{23, 76},    // bar 6
    BellNote{24, 77}, BellNote{25, 76},   BellNote{26, 74},                      // bar 7
    BellNote{28, 76}, BellNote{29.5, 74}, BellNote{30, 71},                      // bar 8
};

// Order in which the music box walks the current chord, one step per eighth note.
constexpr std::array<int, 8> kArpPattern = {0, 1, 2, 3, 2, 1, 2, 3};

// ---------------------------------------------------------------------------------------------
// Layers

constexpr double kPadAttack = 1.0;
constexpr double kPadRelease = 1.0;
constexpr double kPadDetuneCents = 4.0;

void renderPad(Stereo& out) {
  for (const Chord& chord : kChords) {
    const int start = beatToFrame(chord.beat);
    const double hold = chord.beats * kFramesPerBeat / kRate;
    const int length = static_cast<int>(secondsToFrames(hold + kPadRelease));
    for (int midi : chord.tones) {
      // A detuned pair, one per side, beats slowly for a gentle chorus.
      for (int side : {-1, 1}) {
        const double hz = loopPeriodic(midiToHz(midi) * centsToRatio(side * kPadDetuneCents));
        const double breathHz = loopPeriodic(0.11 + 0.02 * side);
        addWrapped(out, start, length, 0.6 * side, [&](int i) {
          const double t = static_cast<double>(start + i) / kRate;  // loop time: phase-locked
          const double breath = 0.75 + 0.25 * std::sin(kTwoPi * breathHz * t);
          const double env =
              padEnvelope(static_cast<double>(i) / kRate, kPadAttack, hold, kPadRelease);
          return 0.085 * env * padVoice(hz, t, breath);
        });
      }
    }
  }
}

void renderBass(Stereo& out) {
  for (const BassNote& note : kBass) {
    const int start = beatToFrame(note.beat);
    const double hold = note.beats * kFramesPerBeat / kRate;
    const double release = 0.8;
    const int length = static_cast<int>(secondsToFrames(hold + release));
    const double hz = loopPeriodic(midiToHz(note.midi));
    addWrapped(out, start, length, 0.0, [&](int i) {
      const double t = static_cast<double>(start + i) / kRate;
      const double env = padEnvelope(static_cast<double>(i) / kRate, 0.3, hold, release);
      return 0.22 * env * bassVoice(hz, t);
    });
  }
}

// Adds a decaying note that rings for `ring` seconds, faded over its last half second.
template <typename Voice>
void addPlucked(Stereo& out, int start, double ring, double pan, double gain, Voice&& voice) {
  const int length = static_cast<int>(secondsToFrames(ring));
  addWrapped(out, start, length, pan, [&](int i) {
    const double t = static_cast<double>(i) / kRate;
    return gain * (1.0 - ramp(t - (ring - 0.5), 0.5)) * voice(t);
  });
}

void renderMelody(Stereo& out, Rng& rng) {
  for (const BellNote& note : kMelody) {
    const double hz = midiToHz(note.midi);
    const double decay = bellDecaySeconds(hz);
    const double gain = 0.18 * (1.0 + 0.1 * rng.bipolar());
    const double pan = 0.2 * rng.bipolar();
    addPlucked(out, beatToFrame(note.beat), 5.0, pan, gain,
               [&](double t) { return bellVoice(hz, decay, t); });
  }
}

void renderArpeggio(Stereo& out, Rng& rng) {
  for (const Chord& chord : kChords) {
    const int eighths = static_cast<int>(chord.beats * 2);
    for (int e = 0; e < eighths; ++e) {
      const double beat = chord.beat + e * 0.5;
      const int step = static_cast<int>(std::lround(beat * 2)) % 8;
      const double hz = midiToHz(chord.tones[kArpPattern[step]] + 12);
      const bool onBeat = step % 2 == 0;
      const double gain = (onBeat ? 0.10 : 0.085) * (1.0 + 0.1 * rng.bipolar());
      const double pan = onBeat ? -0.35 : 0.35;
      addPlucked(out, beatToFrame(beat), 2.5, pan, gain,
                 [&](double t) { return pluckVoice(hz, t); });
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Reverb: a small Schroeder/Freeverb network, run over the loop until its state repeats

class Comb {
 public:
  Comb(int delay, double feedback, double damp)
      : buffer_(delay), feedback_(feedback), damp_(damp) {}
  double process(double x) {
    const double y = buffer_[pos_];
    filtered_ = y * (1.0 - damp_) + filtered_ * damp_;
    buffer_[pos_] = x + filtered_ * feedback_;
    pos_ = (pos_ + 1) % buffer_.size();
    return y;
  }

 private:
  std::vector<double> buffer_;
  std::size_t pos_ = 0;
  double feedback_;
  double damp_;
  double filtered_ = 0.0;
};

class Allpass {
 public:
  Allpass(int delay, double gain) : buffer_(delay), gain_(gain) {}
  double process(double x) {
    const double delayed = buffer_[pos_];
    buffer_[pos_] = x + delayed * gain_;
    pos_ = (pos_ + 1) % buffer_.size();
    return delayed - x;
  }

 private:
  std::vector<double> buffer_;
  std::size_t pos_ = 0;
  double gain_;
};

class ReverbChannel {
 public:
  explicit ReverbChannel(int spread) {
    for (int d : {1557, 1617, 1491, 1422, 1277, 1356}) combs_.emplace_back(d + spread, 0.82, 0.3);
    for (int d : {556, 441}) allpasses_.emplace_back(d + spread, 0.5);
  }
  double process(double x) {
    double y = 0.0;
    for (Comb& c : combs_) y += c.process(x);
    for (Allpass& a : allpasses_) y = a.process(y);
    return y;
  }

 private:
  std::vector<Comb> combs_;
  std::vector<Allpass> allpasses_;
};

// The loop is fed through twice and only the second pass kept: by then the tail from the end
// of the loop is already ringing at its start, so the join is inaudible.
Stereo reverbLoop(const std::vector<double>& send) {
  ReverbChannel left(0), right(23);
  Stereo wet(send.size());
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < send.size(); ++i) {
      wet.left[i] = left.process(send[i]);
      wet.right[i] = right.process(send[i]);
    }
  }
  return wet;
}

// ---------------------------------------------------------------------------------------------
// Mix

Stereo renderMusic() {
  Rng rng(0x51A7E5u);
  Stereo pad(kLoopFrames), bass(kLoopFrames), bells(kLoopFrames), box(kLoopFrames);
  renderPad(pad);
  renderBass(bass);
  renderMelody(bells, rng);
  renderArpeggio(box, rng);

  Stereo dry(kLoopFrames);
  std::vector<double> send(kLoopFrames);
  for (std::size_t i = 0; i < dry.frames(); ++i) {
    dry.left[i] = pad.left[i] + bass.left[i] + bells.left[i] + box.left[i];
    dry.right[i] = pad.right[i] + bass.right[i] + bells.right[i] + box.right[i];
    const auto mono = [&](const Stereo& s) { return 0.5 * (s.left[i] + s.right[i]); };
    send[i] = 0.4 * mono(pad) + mono(bells) + mono(box);
  }

  // Wet level is set against the dry level so retuning the network keeps the balance.
  Stereo wet = reverbLoop(send);
  const double wetGain = 0.45 * rmsOf(dry.left) / std::max(rmsOf(wet.left), 1e-12);
  for (std::size_t i = 0; i < dry.frames(); ++i) {
    dry.left[i] += wetGain * wet.left[i];
    dry.right[i] += wetGain * wet.right[i];
  }
  normalise({&dry.left, &dry.right}, kPeakDb);
  return dry;
}

// A soft wooden tick: a falling sine body with a brief bright edge and a warm undertone.
std::vector<double> renderTouch() {
  constexpr double kSeconds = 0.07;
  constexpr double kFade = 0.02;
  const int frames = static_cast<int>(secondsToFrames(kSeconds));
  std::vector<double> out(frames);
  double phase = 0.0;
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double attack = ramp(t, 0.0015);
    const double bodyHz = 950.0 + 450.0 * std::exp(-t / 0.006);
    phase += kTwoPi * bodyHz / kRate;
    const double body = std::exp(-t / 0.011) * std::sin(phase);
    const double edge = 0.3 * std::exp(-t / 0.003) * std::sin(kTwoPi * 2700.0 * t);
    const double warmth = 0.35 * std::exp(-t / 0.018) * std::sin(kTwoPi * 380.0 * t);
    const double fade = 1.0 - ramp(t - (kSeconds - kFade), kFade);
    out[i] = attack * fade * (body + edge + warmth);
  }

  // Remove DC with a Hann-shaped correction, which keeps both ends at exactly zero.
  double sum = 0.0, windowSum = 0.0;
  std::vector<double> window(frames);
  for (int i = 0; i < frames; ++i) {
    window[i] = 0.5 - 0.5 * std::cos(kTwoPi * i / (frames - 1));
    sum += out[i];
    windowSum += window[i];
  }
  for (int i = 0; i < frames; ++i) out[i] -= sum / windowSum * window[i];

  normalise({&out}, kPeakDb);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Ogg Vorbis encoding

struct EncodeOptions {
  float quality;
  std::uint32_t serial;
  std::string title;
  bool loop;
};

class OggWriter {
 public:
  explicit OggWriter(const fs::path& path) : file_(std::fopen(path.c_str(), "wb")) {}
  ~OggWriter() {
    if (file_) std::fclose(file_);
  }
  OggWriter(const OggWriter&) = delete;
  OggWriter& operator=(const OggWriter&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  bool write(const ogg_page& page) {
    ok_ = ok_ && std::fwrite(page.header, 1, page.header_len, file_) ==
                     static_cast<std::size_t>(page.header_len);
    ok_ = ok_ && std::fwrite(page.body, 1, page.body_len, file_) ==
                     static_cast<std::size_t>(page.body_len);
    return ok_;
  }
  bool close() {
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return ok_ && closed;
  }

 private:
  std::FILE* file_;
  bool ok_ = true;
};

// Owns the libvorbis/libogg state for one stream and frees it in the right order.
class VorbisStream {
 public:
  VorbisStream() {
    vorbis_info_init(&info_);
    vorbis_comment_init(&comment_);
  }
  ~VorbisStream() {
    if (started_) {
      ogg_stream_clear(&stream_);
      vorbis_block_clear(&block_);
      vorbis_dsp_clear(&dsp_);
    }
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  bool start(int channels, const EncodeOptions& options, long frames) {
    if (vorbis_encode_init_vbr(&info_, channels, kRate, options.quality) != 0) return false;
    vorbis_comment_add_tag(&comment_, "TITLE", options.title.c_str());
    if (options.loop) {
      // Lets players that honour loop tags (SDL_mixer among them) loop sample-exactly.
      vorbis_comment_add_tag(&comment_, "LOOPSTART", "0");
      vorbis_comment_add_tag(&comment_, "LOOPLENGTH", std::to_string(frames).c_str());
    }
    if (vorbis_analysis_init(&dsp_, &info_) != 0) return false;
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, static_cast<int>(options.serial));
    started_ = true;
    return true;
  }

  // Headers are flushed so the audio starts on a fresh page, as the Vorbis mapping requires.
  bool writeHeaders(OggWriter& out) {
    ogg_packet ident, comments, codebooks;
    if (vorbis_analysis_headerout(&dsp_, &comment_, &ident, &comments, &codebooks) != 0)
      return false;
    ogg_stream_packetin(&stream_, &ident);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0)
      if (!out.write(page)) return false;
    return true;
  }

  // Submits `frames` frames, filled in by fill(float** channels), and writes any ready pages.
  template <typename Fill>
  bool submit(int frames, Fill&& fill, OggWriter& out) {
    fill(vorbis_analysis_buffer(&dsp_, frames));
    vorbis_analysis_wrote(&dsp_, frames);
    return drain(out);
  }

  // Marks the end of the audio and writes the remaining pages.
  bool finish(OggWriter& out) {
    vorbis_analysis_wrote(&dsp_, 0);
    return drain(out);
  }

  ogg_int64_t lastGranule() const { return lastGranule_; }

 private:
  bool drain(OggWriter& out) {
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        lastGranule_ = packet.granulepos;
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) {
          if (!out.write(page)) return false;
          if (ogg_page_eos(&page)) return true;
        }
      }
    }
    return true;
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
  bool started_ = false;
  ogg_int64_t lastGranule_ = 0;
};

bool writeStream(VorbisStream& vorbis, OggWriter& out,
                 const std::vector<const std::vector<double>*>& channels) {
  if (!vorbis.writeHeaders(out)) return false;
  const long frames = static_cast<long>(channels.front()->size());
  constexpr long kChunk = 4096;
  for (long pos = 0; pos < frames; pos += kChunk) {
    const int count = static_cast<int>(std::min(kChunk, frames - pos));
    const auto fill = [&](float** buffer) {
      for (std::size_t c = 0; c < channels.size(); ++c)
        for (int i = 0; i < count; ++i) buffer[c][i] = static_cast<float>((*channels[c])[pos + i]);
    };
    if (!vorbis.submit(count, fill, out)) return false;
  }
  return vorbis.finish(out);
}

bool encodeOgg(const fs::path& path, const std::vector<const std::vector<double>*>& channels,
               const EncodeOptions& options) {
  const auto fail = [&](const char* what) {
    std::fprintf(stderr, "gensound: %s: %s\n", path.c_str(), what);
    return false;
  };
  const long frames = static_cast<long>(channels.front()->size());

  VorbisStream vorbis;
  if (!vorbis.start(static_cast<int>(channels.size()), options, frames))
    return fail("cannot set up the Vorbis encoder");
  OggWriter out(path);
  if (!out.isOpen()) return fail(std::strerror(errno));
  const bool written = writeStream(vorbis, out, channels) && out.close();
  // The final granule position is what decoders trim to, so it must be the exact length.
  const bool exact = vorbis.lastGranule() == frames;
  if (written && exact) return true;
  std::error_code ignored;
  fs::remove(path, ignored);  // never leave a truncated or padded file behind
  return fail(written ? "encoded length differs from the input" : "write failed");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
    return 1;
  }
  const fs::path outDir = argv[1];
  std::error_code ec;
  fs::create_directories(outDir, ec);
  if (ec || !fs::is_directory(outDir)) {
    std::fprintf(stderr, "gensound: cannot create directory %s: %s\n", outDir.c_str(),
                 ec ? ec.message().c_str() : "not a directory");
    return 1;
  }

  const Stereo music = renderMusic();
  if (!encodeOgg(outDir / "music.ogg", {&music.left, &music.right},
                 {0.3f, 0x4D555349u, "Quillmarsh music", true}))
    return 1;

  const std::vector<double> touch = renderTouch();
  if (!encodeOgg(outDir / "touch.ogg", {&touch}, {0.4f, 0x544F5543u, "Quillmarsh touch", false}))
    return 1;
  return 0;
}
