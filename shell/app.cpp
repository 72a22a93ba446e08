/*
 * Brings the game up, answers the Android back key, and checks and dumps the running state. App
 * owns the shared globals, the settings, sound and the stash; start fills them in and then goes to
 * the "menu" scene. After that, control comes back through callbacks, the hidden-window hook and
 * the key handler. brokenInvariant compares the current scene, alerts, timers and saved file with
 * one another, while report writes state out as JSON and lets a scene that implements Reporting
 * add its own part.
 */
#include "shell/app.h"

#include <algorithm>
#include <filesystem>

#include "shell/links.h"

namespace shell {

// Members are built in the order the class declares them, so settings exists before sfx is given
// settings.record.
App::App(engine::Engine& engine, Scenes scenes)
    : engine(engine),
      settings(engine.store, engine.trace),
      sfx(engine, settings.record),
      stash(engine.clock),
      scenes_(std::move(scenes)) {}

void App::start() {
  engine.services.hideStatusBar();

  globals._W = engine::Screen::kContentWidth;
  globals._H = engine::Screen::kContentHeight;
  // These halves must be set before the loading screen is placed, since its position comes from
  // them.
  globals._hW = globals._W * 0.5f;
  globals._hH = globals._H * 0.5f;
  globals.rateUsPopupFrequency = 5;

  globals.gameRecommText = "";
  globals.iTunesLink = links::kITunesLink;
  globals.iTunes_DevPage = links::kITunesDevPage;
  globals.googlePlayLink = links::kGooglePlayLink;
  globals.googlePlay_DevPage = links::kGooglePlayDevPage;
  globals.iOSAddId = links::kIOSAddId;
  globals.googlePlayPackageName = links::kGooglePlayPackageName;

  globals.levelInPlay = 0;
  globals.exitPicture.reset();

  globals.loadingScreen = engine.newPicture("assets/loading.png", 200, 50);
  globals.loadingScreen->x = globals._hW;
  globals.loadingScreen->y = globals._hH;
  globals.loadingScreen->visible = false;
  engine.overlay->insert(globals.loadingScreen);

  // Replaces the contents of the record sfx was built with, so it runs before sound loads and
  // before the first scene.
  settings.loadOrCreate();
  sfx.load();
  engine.hiddenChanged = [this](bool hidden) { sfx.windowHidden(hidden); };

  if (engine.services.platformName() == "Android")
    backKeyHandler_ =
        engine.input.addKeyHandler([this](const engine::KeyEvent& e) { return onKey(e); });

  // The factory runs here and not in the constructor, so it sees filled globals and loaded
  // settings. The registry must be installed before gotoScene names "menu".
  engine.installScenes(scenes_(*this));
  engine.scenes->gotoScene("menu");
}

// Every key is taken while the handler is registered, so none has its system effect.
bool App::onKey(const engine::KeyEvent& e) {
  // Only the release of "back" acts, so one press counts once. From "levels" it leads to "menu",
  // from "menu" it asks to exit; in other scenes it is swallowed with no effect.
  if (e.name != "back" || e.down) return true;
  const std::string& scene = engine.scenes->current();
  if (scene == "levels") {
    engine.scenes->gotoScene("menu");
  } else if (scene == "menu") {
    engine.input.removeKeyHandler(backKeyHandler_);
    backKeyHandler_ = 0;
    engine.services.requestExit();
  }
  return true;
}

std::string App::walkthroughAddress(int level) const {
  // Levels count from 1 and the page array from 0: level 3 reads element 2, while 0 or 11 gives an
  // empty address.
  if (level < 1 || level > kLevelCount) return "";
  const std::string& page = links::kWalkthroughPages[level - 1];
  if (!page.starts_with("assets/")) return page;
  // With an error_code, a failure to make the path absolute is reported in ec, and the located
  // path is used as it is.
  std::error_code ec;
  auto path = std::filesystem::absolute(engine.assets.locate(page), ec);
  return "file://" + (ec ? engine.assets.locate(page) : path).string();
}

// Returns the first broken rule as a sentence, or an empty string when all hold. The caller must
// pass the same memory to successive calls, as levels seen open are remembered there.
std::string App::brokenInvariant(nlohmann::json& memory) {
  const std::string& scene = engine.scenes->current();
  const auto names = engine.scenes->registry().names();
  if (std::find(names.begin(), names.end(), scene) == names.end())
    return "the current scene \"" + scene + "\" is not one of the game's";
  // Alerts asked for together wait their turn: never two dialogs on screen.
  if (engine.alerts.isOpen() != !engine.alertLayer->children().empty())
    return "the alert layer does not match the open alert";
  // An alert with an empty scene name is exempt, so it may stay open over any scene.
  if (engine.alerts.isOpen() && !engine.alerts.currentScene().empty() &&
      engine.alerts.currentScene() != scene)
    return "an alert of " + engine.alerts.currentScene() + " is open over " + scene;
  auto pending = [this](const char* key) {
    auto it = stash.timerStash.find(key);
    return it != stash.timerStash.end() && engine.clock.pending(it->second);
  };
  // While an "EXIT" or "WTA" timer is pending, a closed gate and a visible loading screen are both
  // accepted.
  const bool completing = pending("EXIT") || pending("WTA");
  if (auto* room = dynamic_cast<const Reporting*>(engine.scenes->currentScene()))
    if (!room->gateOpen() && !completing) return "a room's gate is closed outside its completion";
  // The name "levels" also starts with "level", so it is ruled out here.
  const bool room = scene.starts_with("level") && scene != "levels";
  if ((room || scene == "menu" || scene == "levels") && globals.loadingScreen->visible &&
      !completing)
    return "the loading screen is up while " + scene + " waits for input";

  // Reads the file back instead of using settings.record, so what was really stored is checked.
  auto loaded = engine.store.load(kSettingsFile);
  if (loaded.found != engine::Store::Found::Record || !loaded.record.is_object())
    return "settings.json does not parse as a JSON object";
  const auto& levels = loaded.record.value("levelData", nlohmann::json());
  if (!levels.is_array() || levels.size() < static_cast<std::size_t>(kLevelCount))
    return "settings.json does not hold ten level records";
  auto& seen = memory["open"];
  if (!seen.is_array()) seen = nlohmann::json::array();
  for (int i = 0; i < kLevelCount; ++i) {
    const auto& r = levels[i];
    if (!r.is_object() || !r.value("open", nlohmann::json()).is_boolean())
      return "level record " + std::to_string(i + 1) + " in settings.json is malformed";
    const bool open = r["open"].get<bool>();
    // The first call seeds each level with its current value, which cannot fail. Later, false then
    // true updates the memory, while true then false is reported.
    if (static_cast<int>(seen.size()) <= i) seen.push_back(open);
    if (seen[i].get<bool>() && !open)
      return "level " + std::to_string(i + 1) + " was open and is closed again";
    seen[i] = open;
  }
  return "";
}

void App::report(nlohmann::json& dump) const {
  // The loading screen is created in start, so before that the pointer is null and this reads
  // false.
  dump["loading"] = globals.loadingScreen && globals.loadingScreen->visible;
  // These keys get empty values first, so the dump holds them even when the current scene is not a
  // Reporting one.
  dump["gate"] = nullptr;
  dump["briefcase"] = nullptr;
  dump["items"] = nlohmann::json::array();
  dump["keypad"] = nullptr;
  if (engine.scenes)
    if (auto* room = dynamic_cast<const Reporting*>(engine.scenes->currentScene()))
      room->report(dump);
  dump["context"] = globals.report();
  dump["settings"] = settings.record.toJson();
}

}  // namespace shell
