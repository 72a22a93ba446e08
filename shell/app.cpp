#include "shell/app.h"

#include <filesystem>

#include "levels/rooms.h"
#include "menus/levels.h"
#include "menus/menu.h"
#include "shell/links.h"

namespace shell {

App::App(engine::Engine& engine)
    : engine(engine), settings(engine.store, engine.trace), sfx(engine, settings.record),
      stash(engine.clock) {}

void App::start() {
  engine.services.hideStatusBar();

  globals._W = engine::Screen::kContentWidth;
  globals._H = engine::Screen::kContentHeight;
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

  settings.loadOrCreate();
  sfx.load();

  if (engine.services.platformName() == "Android")
    backKeyHandler_ = engine.input.addKeyHandler([this](const engine::KeyEvent& e) { return onKey(e); });

  engine::SceneRegistry registry;
  registry.add("menu", [this] { return std::make_unique<menus::Menu>(*this); });
  registry.add("levels", [this] { return std::make_unique<menus::Levels>(*this); });
  levels::addRooms(registry, *this);
  engine.installScenes(std::move(registry));
  engine.scenes->gotoScene("menu");
}

// Every key is taken while the handler is registered, so none has its system effect.
bool App::onKey(const engine::KeyEvent& e) {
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
  if (level < 1 || level > kLevelCount) return "";
  const std::string& page = links::kWalkthroughPages[level - 1];
  if (!page.starts_with("assets/")) return page;
  std::error_code ec;
  auto path = std::filesystem::absolute(engine.assets.locate(page), ec);
  return "file://" + (ec ? engine.assets.locate(page) : path).string();
}

void App::report(nlohmann::json& dump) const {
  dump["loading"] = globals.loadingScreen && globals.loadingScreen->visible;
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
