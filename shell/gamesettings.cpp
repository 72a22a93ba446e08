/*
 * Turns the stored JSON record into GameSettings and back, and keeps it on disk. At start-up
 * loadOrCreate reads the file through fromJson, or falls back on the defaults and saves them.
 * Afterwards a change is made in record and save writes the result of toJson whole. Unknown keys
 * and level records past the tenth pass through both conversions, so a load followed by a save
 * does not lose them.
 */
#include "shell/gamesettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace shell {

namespace {

using nlohmann::json;

bool rating(const std::string& s) { return s == "No" || s == "Yes" || s == "Never"; }

// A count of menu visits as any JSON number may write it (6, 6.0, 6e0, 1e300): a whole number of 0
// or more, held to kMaxRatedUsCount; anything else is no count at all.
std::optional<int> visitCount(const json& value) {
  // The cap is applied in 64 bits before narrowing, so 5000000000 becomes 1000000 and does not
  // overflow int. Unsigned is tested first because is_number_integer is true for it as well.
  if (value.is_number_unsigned())
    return static_cast<int>(std::min<std::uint64_t>(value.get<std::uint64_t>(), kMaxRatedUsCount));
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (n < 0) return std::nullopt;
    return static_cast<int>(std::min<std::int64_t>(n, kMaxRatedUsCount));
  }
  if (!value.is_number_float()) return std::nullopt;
  const double d = value.get<double>();
  // Here 6.0 passes and 6.5 does not. The cap below comes before the cast, as converting a double
  // like 1e300 to int is undefined.
  if (!std::isfinite(d) || d < 0 || std::floor(d) != d) return std::nullopt;
  return static_cast<int>(std::min<double>(d, kMaxRatedUsCount));
}

}  // namespace

GameSettings GameSettings::defaults() {
  GameSettings s;
  s.soundOn = true;
  s.levelData.assign(kLevelCount, LevelRecord{});
  for (int level : {1, 9, 10}) s.levelData[level - 1].open = true;
  s.latesthighlight = "Quillmarsh : Find the way out";
  s.ratedUsOnAppStore = "No";
  s.ratedUsCount = 0;
  return s;
}

GameSettings GameSettings::fromJson(const json& record) {
  // Fields start at their defaults and are overwritten only by values of the right type, so a
  // rejected value needs no handling of its own.
  GameSettings s = defaults();
  if (!record.is_object()) return s;
  for (const auto& [key, value] : record.items()) {
    if (key == "soundOn") {
      if (value.is_boolean()) s.soundOn = value.get<bool>();
    } else if (key == "latesthighlight") {
      if (value.is_string()) s.latesthighlight = value.get<std::string>();
    } else if (key == "ratedUsOnAppStore") {
      if (value.is_string() && rating(value.get<std::string>()))
        s.ratedUsOnAppStore = value.get<std::string>();
    } else if (key == "ratedUsCount") {
      if (auto count = visitCount(value)) s.ratedUsCount = *count;
    } else if (key == "levelData") {
      if (!value.is_array()) continue;
      for (std::size_t i = 0; i < value.size(); ++i) {
        const json& element = value[i];
        // Indices 0 to 9 are parsed; index 10 onward is kept verbatim.
        if (i >= static_cast<std::size_t>(kLevelCount)) {
          s.laterLevels.push_back(element);
          continue;
        }
        // A malformed element still uses up its index, so the records after it keep their level
        // numbers.
        if (!element.is_object()) continue;
        LevelRecord& r = s.levelData[i];
        for (const auto& [k, v] : element.items()) {
          // An "open" that is not a boolean is dropped and not put in extra, which leaves the
          // level's default.
          if (k != "open")
            r.extra[k] = v;
          else if (v.is_boolean())
            r.open = v.get<bool>();
        }
      }
    } else {
      s.extra[key] = value;
    }
  }
  return s;
}

json GameSettings::toJson() const {
  // Unknown keys go in first and the known fields are written over them, so a known field wins if
  // a name occurs in both.
  json out = extra;
  json levels = json::array();
  for (const auto& r : levelData) {
    json element = r.extra;
    element["open"] = r.open;
    levels.push_back(std::move(element));
  }
  // Appending after the ten returns each later record to the index it was read from.
  for (const auto& later : laterLevels) levels.push_back(later);
  out["soundOn"] = soundOn;
  out["levelData"] = std::move(levels);
  out["latesthighlight"] = latesthighlight;
  out["ratedUsOnAppStore"] = ratedUsOnAppStore;
  out["ratedUsCount"] = ratedUsCount;
  return out;
}

void SettingsFile::loadOrCreate() {
  auto loaded = store_.load(kSettingsFile);
  // Valid JSON that is not an object, such as an array, counts as unusable too; fromJson would
  // quietly turn it into defaults, and the next save would overwrite it.
  if (loaded.found == engine::Store::Found::Record && !loaded.record.is_object())
    loaded.found = engine::Store::Found::Unusable;
  if (loaded.found == engine::Store::Found::Record) {
    record = GameSettings::fromJson(loaded.record);
    return;
  }
  // First launch, or a file nothing can be made of: the player's old file is kept aside.
  if (loaded.found == engine::Store::Found::Unusable) store_.setAside(kSettingsFile);
  // An unusable file has to be set aside before this point, because save writes under the same
  // name.
  record = GameSettings::defaults();
  save();
}

void SettingsFile::toStandardError(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
}

void SettingsFile::save() {
  trace_.line(std::string("save ") + kSettingsFile);
  std::string problem;
  if (store_.save(kSettingsFile, record.toJson(), &problem)) {
    lastProblem_.clear();
    return;
  }
  // Play goes on without the file; saying so at every save would drown the player.
  if (problem == lastProblem_) return;
  // Two failures in a row with one reason give one warning; failure, success, failure gives two.
  lastProblem_ = problem;
  if (warn_)
    warn_("warning: the settings cannot be saved in " + store_.folder().string() + ": " + problem +
          "; the game goes on, but the sound setting and progress will not be kept");
}

}  // namespace shell
