// Every level's scene: the ten rooms.
#pragma once

#include "engine/scene.h"
#include "shell/app.h"

namespace levels {

void addRooms(engine::SceneRegistry& registry, shell::App& app);

}  // namespace levels
