// Fuzzes the settings loader: any bytes as "settings.json", read key by key and written back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/store.h"
#include "shell/gamesettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto loaded = engine::Store::parse(text);
  if (loaded.found != engine::Store::Found::Record || !loaded.record.is_object()) return 0;
  const auto settings = shell::GameSettings::fromJson(loaded.record);
  const auto written = settings.toJson();
  // What is written back must read back as the same record.
  try {
    const auto again = shell::GameSettings::fromJson(nlohmann::json::parse(written.dump()));
    if (again.toJson() != written) __builtin_trap();
  } catch (const nlohmann::json::exception&) {
    // Strings that are not UTF-8 cannot be written; the store then reports a failed save.
  }
  return 0;
}
