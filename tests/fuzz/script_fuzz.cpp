// Fuzzes the scenario-script parser: any bytes as a script.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const auto& line : engine::headless::parseScript(text)) {
    // A line is a command, a comment or blank, or an error: never a command with an error.
    if (line.command && !line.error.empty()) __builtin_trap();
  }
  return 0;
}
