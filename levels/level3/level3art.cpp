/*
 * Makes level 3's briefcase and its pictures; there are no locks to build, as the level works with
 * keypads alone. Item names must match those used by level3.cpp letter for letter, "jugwWater"
 * included.
 */
#include "levels/level3/level3art.h"

namespace level3art {

namespace {

constexpr room::LevelFolder folder{3};

}  // namespace

std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app) {
  // The jug and the jug of water share slot 1: pouring turns one into the other.
  return std::make_unique<room::Briefcase>(
      app, std::vector<room::ItemSpec>{
               {"jug", 1, "assets/level3/jug.png", ""},
               {"key", 2, "assets/level3/key.png", ""},
               {"wood", 3, "assets/level3/wood.png", "assets/level3/wood.png"},
               {"jugwWater", 1, "assets/level3/jug-water.png", ""},
           });
}

Views getViews(shell::App& app) {
  // Filled by position in the order of Views, so go by the members and not by the file names:
  // 2-Drawer.jpg is the cabinet, while 13-Drawer.jpg is the locked drawer.
  return {folder.view(app, "1.1-Room3.jpg", true), folder.view(app, "1.2-Room3.jpg"),
          folder.view(app, "2-Drawer.jpg"),        folder.view(app, "3-Radio.jpg"),
          folder.view(app, "4-clock.jpg"),         folder.view(app, "5-juge.jpg"),
          folder.view(app, "6-juge-remove.jpg"),   folder.view(app, "7-flask.jpg"),
          folder.view(app, "8-filled-flask.jpg"),  folder.view(app, "9-wood-remove.jpg"),
          folder.view(app, "10.1-safe.jpg"),       folder.view(app, "11-safe-open.jpg"),
          folder.view(app, "12-key-removed.jpg"),  folder.view(app, "13-Drawer.jpg"),
          folder.view(app, "14-Drawer-open.jpg"),  folder.view(app, "15-door.jpg"),
          folder.view(app, "16-door-open.jpg")};
}

}  // namespace level3art
