// Quillmarsh: Find the Way Out.
#include "engine/app.h"
#include "levels/rooms.h"
#include "menus/menus.h"
#include "room/explorer.h"
#include "shell/app.h"

namespace {

// Every screen of the game under its scene name.
engine::SceneRegistry gameScenes(shell::App& app) {
  engine::SceneRegistry registry;
  menus::addMenus(registry, app);
  levels::addRooms(registry, app);
  return registry;
}

}  // namespace

int main(int argc, char** argv) {
  const engine::GameInfo info{"Quillmarsh: Find the Way Out", "Quillmarsh", "FindTheWayOut",
                              QUILLMARSH_VERSION, menus::launchPictures()};
  return engine::run(argc, argv, info, [](engine::Engine& engine) {
    auto app = std::make_unique<shell::App>(engine, gameScenes);
    app->explorer = room::exploreCommand;
    return app;
  });
}
