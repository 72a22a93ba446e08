// The keypad: the rooms' numeric code lock. It knows its code and the app context's counters,
// nothing of views or locations: the right code shows the exit picture and bumps a counter.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/display.h"
#include "shell/app.h"

namespace room {

// A key of the keypad: its kind ("number", "clear" or "enter") and, for a digit, the digit.
class KeypadKey : public engine::Picture {
 public:
  using engine::Picture::Picture;
  std::string Type;
  std::string ID;
};

class Keypad : public engine::Group {
 public:
  std::string code;
  std::shared_ptr<engine::Picture> picture;
  std::shared_ptr<engine::Text> display;
  std::vector<std::shared_ptr<KeypadKey>> keys;
  // Its slide-in while one runs: the clear key stops it, so a parked keypad stays parked.
  engine::Handle slide = 0;

  // Parked (offset _W + 200), shown (offset 0 after the slide-in) or solved (hidden for good).
  nlohmann::json report() const;
};

// A fresh keypad expecting `code` (a string of digits, compared as a string), parked at offset
// _W + 200, visible, its display empty. The first argument is not used.
std::shared_ptr<Keypad> getNumPad(shell::App& app, const std::string& unused,
                                  const std::string& code);

// The clear key's own work: the display emptied, the keypad parked at once and both puzzle flags
// cleared.
void clearKeypad(shell::App& app, Keypad& pad);
// The desktop keyboard on a keypad on screen (offset 0 and visible): a digit ("0" to "9") or
// "enter" taps that key, "delete" does the clear key's work (with no touch to go beneath it).
// False when the keypad is not on screen or the key is none of these.
bool typeOnKeypad(shell::App& app, Keypad& pad, const std::string& keyName);

// Slides `pad` in from the right: 300 ms, linear, registered as "MVN".
void slideIn(shell::App& app, const std::shared_ptr<Keypad>& pad);

// The check counter that a keypad's right code raises: `check` through the puzzle flag `puzzle1`,
// `check2` through `puzzle2`.
enum class Counter { check, check2 };

// The next right code raises `counter`: its puzzle flag is set, the other flag is left as it is.
void countIn(shell::App& app, Counter counter);
// The next right code raises `counter` only: its puzzle flag is set, the other one cleared.
void countOnlyIn(shell::App& app, Counter counter);
// How many right codes have raised `counter` since the room was entered.
int count(const shell::App& app, Counter counter);
void resetCount(shell::App& app, Counter counter);

// The room's one keypad, built with the room (the first way rooms use a keypad): the right code
// shows `exitPicture` and raises `counter`.
std::shared_ptr<Keypad> getNumPadFor(shell::App& app, const std::string& code,
                                     const std::shared_ptr<engine::DisplayObject>& exitPicture,
                                     Counter counter = Counter::check);

}  // namespace room
