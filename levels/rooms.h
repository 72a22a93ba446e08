// Every level's scene: the rooms built so far, and a placeholder for each one still to come.
#pragma once

#include "engine/scene.h"
#include "shell/app.h"

namespace levels {

void addRooms(engine::SceneRegistry& registry, shell::App& app);

}  // namespace levels
