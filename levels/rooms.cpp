/*
 * Registers a factory for each level's name, so that a scene is built when the registry calls for
 * it. The names are "level" plus the number, the form the level select passes to gotoScene.
 */
#include "levels/rooms.h"

#include "levels/level1/level1.h"
#include "levels/level10/level10.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "levels/level4/level4.h"
#include "levels/level5/level5.h"
#include "levels/level8/level8.h"
#include "levels/level9/level9.h"
#include "levels/placeholder.h"

namespace levels {

void addRooms(engine::SceneRegistry& registry, shell::App& app) {
  registry.add("level1", [&app] { return std::make_unique<level1::Level1>(app); });
  registry.add("level2", [&app] { return std::make_unique<level2::Level2>(app); });
  registry.add("level3", [&app] { return std::make_unique<level3::Level3>(app); });
  registry.add("level4", [&app] { return std::make_unique<level4::Level4>(app); });
  registry.add("level5", [&app] { return std::make_unique<level5::Level5>(app); });
  // The loop variable is gone by the time a factory runs, so its value is copied in; `app` is held
  // by reference and must outlive the registry.
  for (int level : {6, 7})
    registry.add("level" + std::to_string(level),
                 [&app, level] { return std::make_unique<Placeholder>(app, level); });
  registry.add("level8", [&app] { return std::make_unique<level8::Level8>(app); });
  registry.add("level9", [&app] { return std::make_unique<level9::Level9>(app); });
  registry.add("level10", [&app] { return std::make_unique<level10::Level10>(app); });
}

}  // namespace levels
