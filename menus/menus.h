// The scenes of the menu screens: the main menu and the level select.
#pragma once

#include "engine/scene.h"
#include "shell/app.h"

namespace menus {

void addMenus(engine::SceneRegistry& registry, shell::App& app);

}  // namespace menus
