// The settings: the only state that survives a restart. One record, saved whole as
// "settings.json" right after each change that matters.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/store.h"
#include "engine/trace.h"

namespace shell {

inline constexpr const char* kSettingsFile = "settings.json";
inline constexpr int kLevelCount = 10;
// Past six visits the rating prompt asks at every one, so a larger count means nothing more; a
// count read from a file is held to this.
inline constexpr int kMaxRatedUsCount = 1000000;

struct LevelRecord {
  bool open = false;
  nlohmann::json extra = nlohmann::json::object();  // keys of the record other than "open"
};

struct GameSettings {
  bool soundOn = true;
  std::vector<LevelRecord> levelData;                    // always ten: element k - 1 is level k
  nlohmann::json laterLevels = nlohmann::json::array();  // records past the tenth, kept as found
  std::string latesthighlight;
  std::string ratedUsOnAppStore;
  int ratedUsCount = 0;
  nlohmann::json extra = nlohmann::json::object();  // keys the game does not know, kept as found

  // Levels 1, 9 and 10 open, sound on, the rating prompt not answered yet.
  static GameSettings defaults();
  // Reads a stored record key by key: a key that is missing or of the wrong type, and a level
  // record that is missing or malformed, reads as its default. `record` must be an object.
  static GameSettings fromJson(const nlohmann::json& record);
  nlohmann::json toJson() const;
};

// The settings record with its place in the store.
class SettingsFile {
 public:
  // Where the player is told that the settings cannot be kept.
  using Warn = std::function<void(const std::string&)>;
  static void toStandardError(const std::string& message);

  SettingsFile(engine::Store& store, engine::Trace& trace, Warn warn = toStandardError)
      : store_(store), trace_(trace), warn_(std::move(warn)) {}

  GameSettings record;

  // Loads "settings.json", or on a first launch sets the defaults and saves them at once. A file
  // that cannot be used is kept as "settings.json.bad" and treated as missing.
  void loadOrCreate();
  // Writes the whole record. A failed write leaves the record as changed, to be written whole at
  // the next save; the player is warned once, naming the folder and the reason, and again only
  // when the reason changes (or after a save that worked).
  void save();

 private:
  engine::Store& store_;
  engine::Trace& trace_;
  Warn warn_;
  std::string lastProblem_;  // why the last save failed; empty after one that worked
};

}  // namespace shell
