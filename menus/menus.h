// The scenes of the menu screens: the main menu and the level select.
#pragma once

#include <string>
#include <vector>

#include "engine/scene.h"
#include "shell/app.h"

namespace menus {

void addMenus(engine::SceneRegistry& registry, shell::App& app);
// The pictures the main menu shows at launch, with the loading screen: what is decoded while the
// window opens.
std::vector<std::string> launchPictures();

}  // namespace menus
