// The scenario script: one command per line, read by the headless runner.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine::headless {

struct Command {
  enum class Kind { Tap, Press, Release, Key, Wheel, Wait, Answer, Dismiss, Shot, Dump };
  explicit Command(Kind kind = Kind::Dump) : kind(kind) {}
  Kind kind;
  float x = 0, y = 0;  // tap, press, release, wheel
  int steps = 0;       // wheel
  long long ms = 0;    // wait
  std::string text;    // key name, answer label, shot file
};

struct Line {
  int number;                      // counting from 1, as an editor shows it
  std::optional<Command> command;  // none for blank lines and comments
  std::string error;               // why the line cannot be carried out, when it cannot
};

// Parses one line; a line that is blank or starts with '#' has no command and no error.
Line parseLine(const std::string& text, int number);
std::vector<Line> parseScript(const std::string& text);
// A coordinate as a script writes it, to a tenth of a unit.
std::string scriptNumber(float v);
// The line that carries out `command`, points to a tenth of a unit.
std::string scriptLine(const Command& command);

}  // namespace engine::headless
