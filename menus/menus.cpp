/*
 * Registers the two menu scenes under the names gotoScene is given, and lists the pictures to
 * decode early: those Menu::create loads, plus the loading screen's.
 */
#include "menus/menus.h"

#include "menus/levels.h"
#include "menus/menu.h"

namespace menus {

void addMenus(engine::SceneRegistry& registry, shell::App& app) {
  registry.add("menu", [&app] { return std::make_unique<Menu>(app); });
  registry.add("levels", [&app] { return std::make_unique<Levels>(app); });
}

std::vector<std::string> launchPictures() {
  return {"assets/Background.jpg", "assets/loading.png", "assets/soundicon.png",
          "assets/playicon.png",   "assets/B_Share.png", "assets/more_app_btn.png"};
}

}  // namespace menus
