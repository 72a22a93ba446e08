/*
 * Writes events as script lines, with waits made from the clock. A press is held back until its
 * outcome is known: it becomes part of a tap, or is written with its own earlier time before the
 * next line. Gestures may nest, and only the outermost end writes. Both release functions finish
 * through end(), so a begin() must come before them.
 */
#include "engine/recorder.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/headless/script.h"

namespace engine {

std::string Recorder::number(float v) { return headless::scriptNumber(v); }

void Recorder::write(const std::string& line, Millis at) {
  // With last_ at 800, a press at 1000 released at 1500 gives "wait 200", the press, "wait 500",
  // the release; as a tap it gives "wait 700" and the tap.
  if (at > last_) std::fprintf(out_, "wait %lld\n", static_cast<long long>(at - last_));
  last_ = std::max(last_, at);
  std::fprintf(out_, "%s\n", line.c_str());
  std::fflush(out_);
}

void Recorder::flushPress() {
  if (!press_) return;
  const Press p = *press_;
  press_.reset();
  write("press " + number(p.x) + " " + number(p.y), p.at);
}

void Recorder::comment(const std::string& text) {
  std::fprintf(out_, "# %s\n", text.c_str());
  std::fflush(out_);
}

void Recorder::say(const std::string& line) {
  if (depth_ > 0) {
    // The first line said within a gesture wins; later ones are ignored.
    if (!instead_) instead_ = line;
    return;
  }
  flushPress();
  write(line, clock_.now());
}

void Recorder::begin() {
  if (depth_++ == 0) instead_.reset();
}

void Recorder::end(const std::string& line, bool mayReplace) {
  if (--depth_ > 0) return;
  flushPress();
  write(mayReplace && instead_ ? *instead_ : line, clock_.now());
  instead_.reset();
}

void Recorder::press(float x, float y) {
  flushPress();
  press_ = Press{x, y, clock_.now()};
}

void Recorder::releaseAsTap(float x, float y, bool mayReplace) {
  // A press already written (something came between) cannot become a tap.
  if (!press_) return end("release " + number(x) + " " + number(y), false);
  // Forgotten before end(), which would otherwise write the press in front of the tap.
  press_.reset();
  end("tap " + number(x) + " " + number(y), mayReplace);
}

void Recorder::release(float x, float y) { end("release " + number(x) + " " + number(y), false); }

void Recorder::finish() {
  flushPress();
  const Millis now = clock_.now();
  if (now > last_) std::fprintf(out_, "wait %lld\n", static_cast<long long>(now - last_));
  last_ = now;
  std::fflush(out_);
}

bool writeSetup(const std::string& file, const std::optional<std::string>& settings,
                int screenWidth, int screenHeight, const std::string& platform) {
  std::ofstream out(file, std::ios::trunc);
  if (settings) {
    // The quoted 'JSON' keeps the shell from expanding anything in the settings, and the closing
    // word needs a line of its own, hence the added newline.
    out << "# settings.json as the recorded session found it\n"
        << "cat >\"$data/settings.json\" <<'JSON'\n"
        << *settings << (settings->ends_with("\n") ? "" : "\n") << "JSON\n";
  } else {
    out << "# a fresh install: the recorded session found no settings.json\n";
  }
  std::string quoted = "'";
  // A single quote cannot be escaped inside single quotes, so it closes the string, adds \' and
  // reopens it: a'b becomes 'a'\''b'.
  for (char c : platform) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  out << "args+=(--screen " << screenWidth << "x" << screenHeight << " --platform " << quoted
      << ")\n";
  // Flushed first, so that a failed write shows in the result, as a failed open does.
  return static_cast<bool>(out.flush());
}

}  // namespace engine
