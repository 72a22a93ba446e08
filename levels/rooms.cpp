#include "levels/rooms.h"

#include "levels/level1/level1.h"
#include "levels/placeholder.h"

namespace levels {

void addRooms(engine::SceneRegistry& registry, shell::App& app) {
  registry.add("level1", [&app] { return std::make_unique<level1::Level1>(app); });
  for (int level = 2; level <= shell::kLevelCount; ++level)
    registry.add("level" + std::to_string(level),
                 [&app, level] { return std::make_unique<Placeholder>(app, level); });
}

}  // namespace levels
