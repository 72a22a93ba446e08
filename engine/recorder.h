// The play recorder: what the player does in a window, written as a scenario script that the
// headless runner plays back, with the time between events as waits.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "engine/clock.h"

namespace engine {

class Recorder {
 public:
  // Writes to `out` (kept open by the caller), timing lines by `clock`.
  Recorder(std::FILE* out, const Clock& clock) : out_(out), clock_(clock) {}

  void comment(const std::string& text);
  // What the player did now, as a line; inside a gesture, it says what that gesture was instead.
  void say(const std::string& line);
  // A gesture is under way (a key, the end of a click): something inside it (a tap on a keypad
  // key, an alert's answer) may say better what it was.
  void begin();
  // Ends it with `line`, or with what was said inside when `mayReplace`.
  void end(const std::string& line, bool mayReplace = true);
  // A touch began: written as `press` only if it does not end as a tap.
  void press(float x, float y);
  // The touch ends: as a tap (`tap X Y`) or not (the press, then `release X Y`).
  void releaseAsTap(float x, float y, bool mayReplace);
  void release(float x, float y);
  // The last wait, up to now, so that what was under way at the end plays out.
  void finish();

  // A content coordinate as a script writes it, to a tenth of a unit.
  static std::string number(float v);

 private:
  void write(const std::string& line, Millis at);
  void flushPress();

  std::FILE* out_;
  const Clock& clock_;
  Millis last_ = 0;
  int depth_ = 0;
  std::optional<std::string> instead_;
  struct Press {
    float x, y;
    Millis at;
  };
  std::optional<Press> press_;
};

// The settings file a recorded session started from, written as a scenario's setup beside the
// script: it lays the file down (or none, for a fresh install) and adds the session's screen and
// platform to the runner's arguments.
bool writeSetup(const std::string& file, const std::optional<std::string>& settings,
                int screenWidth, int screenHeight, const std::string& platform);

}  // namespace engine
