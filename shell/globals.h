// The app context: the run-time record that every screen and room shares. Never saved.
#pragma once

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/display.h"

namespace shell {

// The solved flags of the combination locks, by name ("level04puzzle2Completed").
class SolvedFlags {
 public:
  static constexpr std::array<std::string_view, 20> kNames = {
      "level01puzzle1Completed", "level01puzzle2Completed", "level02puzzle1Completed",
      "level02puzzle2Completed", "level04puzzle1Completed", "level04puzzle2Completed",
      "level04puzzle3Completed", "level05puzzle1Completed", "level05puzzle2Completed",
      "level06puzzle1Completed", "level06puzzle2Completed", "level06puzzle3Completed",
      "level07puzzle1Completed", "level08puzzle1Completed", "level08puzzle2Completed",
      "level08puzzle3Completed", "level09puzzle1Completed", "level10puzzle1Completed",
      "level10puzzle2Completed", "level10puzzle3Completed"};

  // Throws std::out_of_range for a name that is not a solved flag: a typo must not pass quietly.
  bool& operator[](std::string_view name);
  bool operator[](std::string_view name) const;
  void clearAll() { values_.fill(false); }
  void addTo(nlohmann::json& out) const;

 private:
  static std::size_t index(std::string_view name);
  std::array<bool, kNames.size()> values_{};
};

struct Globals {
  // Screen metrics of the content area.
  float _W = 0, _H = 0, _hW = 0, _hH = 0;

  int rateUsPopupFrequency = 0;
  // Link settings.
  std::string gameRecommText, googlePlayLink, iTunesLink, googlePlay_DevPage, iTunes_DevPage,
      iOSAddId, googlePlayPackageName;

  int levelInPlay = 0;
  std::shared_ptr<engine::Picture> loadingScreen;
  // The view the keypad shows on the right code; none until a level sets it.
  std::weak_ptr<engine::DisplayObject> exitPicture;
  int check = 0, check2 = 0;
  bool puzzle1 = false, puzzle2 = false;
  SolvedFlags solved;

  // The fields the scenario runner's dump shows.
  nlohmann::json report() const;
};

}  // namespace shell
