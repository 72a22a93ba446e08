/*
 * Turns script text into commands and commands back into text. parseScript cuts the text into
 * lines and hands each to parseLine, which splits off the first word, checks the arguments that
 * word needs and fills in either the command or the error, never both. A bad line is reported in
 * its Line rather than thrown, so the caller decides what an error means. scriptLine goes the
 * other way, so a new command needs a branch in both.
 */
#include "engine/headless/script.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace engine::headless {

namespace {

// Carriage returns count as blanks, so a script with CRLF line ends parses like one with LF.
std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const auto b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// The whole string must be one finite number within 1,000,000 of zero: "12.5" passes, "12px" stops
// short of the end, and "" and "nan" fail. On failure `out` keeps its old value.
bool number(const std::string& s, float& out) {
  double v = 0;
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || ptr != end || !std::isfinite(v) || std::abs(v) > 1e6) return false;
  out = static_cast<float>(v);
  return true;
}

std::string number(float v) { return scriptNumber(v); }

}  // namespace

// 12.34 is scaled and rounded to 123 and prints as 12.3; 12.04 prints as 12, without a trailing
// zero.
std::string scriptNumber(float v) {
  std::ostringstream s;
  s << std::round(v * 10) / 10;
  return s.str();
}

Line parseLine(const std::string& raw, int number_) {
  Line line{number_, std::nullopt, ""};
  const std::string text = trim(raw);
  if (text.empty() || text[0] == '#') return line;
  std::istringstream in(text);
  std::string word;
  in >> word;
  std::vector<std::string> args;
  for (std::string a; in >> a;) args.push_back(a);
  // Unlike args, this keeps the spacing between words, so an answer label may be several words
  // long.
  const auto rest = trim(text.substr(word.size()));

  Command c{};
  // Shared by the three commands that take just a point; line.command is set only once both
  // numbers have parsed.
  auto point = [&](Command::Kind kind) {
    c.kind = kind;
    if (args.size() != 2) {
      line.error = word + " wants two numbers: " + word + " X Y";
      return;
    }
    if (!number(args[0], c.x) || !number(args[1], c.y)) {
      line.error = "bad number in \"" + text + "\"";
      return;
    }
    line.command = c;
  };
  if (word == "tap") {
    point(Command::Kind::Tap);
  } else if (word == "press") {
    point(Command::Kind::Press);
  } else if (word == "release") {
    point(Command::Kind::Release);
  } else if (word == "wheel") {
    c.kind = Command::Kind::Wheel;
    int steps = 0;
    const std::string n = args.size() == 3 ? args[2] : "";
    // The end check below refuses fractions: in "1.5" the parse stops at the dot. With a wrong
    // argument count n is empty, and the count test gives the error.
    auto [ptr, ec] = std::from_chars(n.data(), n.data() + n.size(), steps);
    if (args.size() != 3 || ec != std::errc() || ptr != n.data() + n.size() ||
        std::abs(steps) > 1000) {
      line.error = "wheel wants a point and whole steps: wheel X Y N";
    } else if (!number(args[0], c.x) || !number(args[1], c.y)) {
      line.error = "bad number in \"" + text + "\"";
    } else {
      c.steps = steps;
      line.command = c;
    }
  } else if (word == "wait") {
    c.kind = Command::Kind::Wait;
    long long ms = -1;
    const std::string a = args.size() == 1 ? args[0] : "";
    auto [ptr, ec] = std::from_chars(a.data(), a.data() + a.size(), ms);
    // Zero is allowed; the upper bound is one day, 86,400,000 ms.
    if (args.size() != 1 || ec != std::errc() || ptr != a.data() + a.size() || ms < 0 ||
        ms > 24LL * 3600 * 1000) {
      line.error = "wait wants whole milliseconds: wait MS";
    } else {
      c.ms = ms;
      line.command = c;
    }
  } else if (word == "key" || word == "answer" || word == "shot") {
    c.kind = word == "key"      ? Command::Kind::Key
             : word == "answer" ? Command::Kind::Answer
                                : Command::Kind::Shot;
    // Only an answer may contain spaces; a key or file name must be a single word.
    if (rest.empty() || (word != "answer" && args.size() != 1)) {
      line.error = word + " wants " +
                   (word == "key"      ? "a key name"
                    : word == "answer" ? "a button label"
                                       : "a file name");
    } else {
      c.text = rest;
      line.command = c;
    }
  } else if (word == "dismiss" || word == "dump") {
    c.kind = word == "dump" ? Command::Kind::Dump : Command::Kind::Dismiss;
    if (!args.empty())
      line.error = word + " takes no arguments";
    else
      line.command = c;
  } else {
    line.error = "unknown command \"" + word + "\"";
  }
  return line;
}

std::vector<Line> parseScript(const std::string& text) {
  std::vector<Line> lines;
  std::istringstream in(text);
  std::string raw;
  // Blank and comment lines get an entry too, so line n is at index n - 1.
  for (int n = 1; std::getline(in, raw); ++n) lines.push_back(parseLine(raw, n));
  return lines;
}

std::string scriptLine(const Command& c) {
  using K = Command::Kind;
  switch (c.kind) {
    case K::Tap:
      return "tap " + number(c.x) + " " + number(c.y);
    case K::Press:
      return "press " + number(c.x) + " " + number(c.y);
    case K::Release:
      return "release " + number(c.x) + " " + number(c.y);
    case K::Key:
      return "key " + c.text;
    case K::Wheel:
      return "wheel " + number(c.x) + " " + number(c.y) + " " + std::to_string(c.steps);
    case K::Wait:
      return "wait " + std::to_string(c.ms);
    case K::Answer:
      return "answer " + c.text;
    case K::Dismiss:
      return "dismiss";
    case K::Shot:
      return "shot " + c.text;
    case K::Dump:
      return "dump";
  }
  // Reached only if kind holds a value outside the enum.
  return "";
}

}  // namespace engine::headless
