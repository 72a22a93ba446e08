// The trace: one line for each observable effect of the game, in the order they happen. The
// headless runner prints it; a window prints it only when asked to (--trace).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

class Trace {
 public:
  explicit Trace(std::FILE* out = nullptr) : out_(out) {}
  void line(std::string_view text);
  void setOutput(std::FILE* out) { out_ = out; }

 private:
  std::FILE* out_;
};

}  // namespace engine
