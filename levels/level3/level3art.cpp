#include "levels/level3/level3art.h"

namespace level3art {

namespace {

PicturePtr view(shell::App& app, const char* file, bool visible = false) {
  return room::getView(app, std::string("assets/level3/") + file, visible);
}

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
  return {view(app, "1.1-Room3.jpg", true), view(app, "1.2-Room3.jpg"),
          view(app, "2-Drawer.jpg"),        view(app, "3-Radio.jpg"),
          view(app, "4-clock.jpg"),         view(app, "5-juge.jpg"),
          view(app, "6-juge-remove.jpg"),   view(app, "7-flask.jpg"),
          view(app, "8-filled-flask.jpg"),  view(app, "9-wood-remove.jpg"),
          view(app, "10.1-safe.jpg"),       view(app, "11-safe-open.jpg"),
          view(app, "12-key-removed.jpg"),  view(app, "13-Drawer.jpg"),
          view(app, "14-Drawer-open.jpg"),  view(app, "15-door.jpg"),
          view(app, "16-door-open.jpg")};
}

}  // namespace level3art
