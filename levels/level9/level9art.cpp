#include "levels/level9/level9art.h"

namespace level9art {

namespace {

constexpr room::LevelFolder folder{9};

}  // namespace

std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app) {
  // Things that turn into one another share a slot: slot 1 holds the glove, then the cake, the
  // half cake and the cake without its box; slot 2 the box and then the open box.
  return std::make_unique<room::Briefcase>(
      app,
      std::vector<room::ItemSpec>{
          {"glove", 1, folder.file("glove.png"), ""},
          {"key", 3, folder.file("Key.png"), ""},
          {"cake", 1, folder.file("Cake.png"), ""},
          {"cakeMinusBox", 1, folder.file("box-remove.png"), folder.file("box-remove.png"),
           "cakeMinusBoxZoom"},
          {"cakePlusBox", 1, folder.file("Half-Cake.png"), folder.file("Half-Cake.png"),
           "cakeZoom"},
          {"box", 2, folder.file("box.png"), folder.file("box.png"), "boxZoom"},
          {"boxOpen", 2, folder.file("box-open.png"), folder.file("box-open.png"), "boxOpenZoom"},
          {"knife", 4, folder.file("Knife.png"), ""},
      });
}

PicturePtr getMainRoom(shell::App& app) { return folder.view(app, "1-Room9-KitChen.jpg", true); }

Zoom getZoomArt(shell::App& app) {
  // Off-centre, and drawn larger than the other views so that it still covers a wide or a tall
  // screen's bands.
  auto burger = room::getView(app, folder.file("4-Buger.jpg"), false, 598, 434);
  burger->x += 15;
  burger->y -= 25;
  return {folder.view(app, "2-WienerSchnitzel.jpg"), folder.view(app, "3-WienerSchnitzel.jpg"),
          burger};
}

Cabinet getCabinetArt(shell::App& app) {
  return {folder.view(app, "5-Cabinet.jpg"),      folder.view(app, "6-Cabinet1-open.jpg"),
          folder.view(app, "7-Glove-remove.jpg"), folder.view(app, "8-Cabinet2-open.jpg"),
          folder.view(app, "9-Key-removed.jpg"),  folder.view(app, "10-Cabinet3-open.jpg"),
          folder.view(app, "11-Knife-remove.jpg")};
}

Oven getOvenArt(shell::App& app) {
  return {folder.view(app, "12-Oven.jpg"), folder.view(app, "13-cake.jpg"),
          folder.view(app, "14-Cake-removed.jpg")};
}

Dishwasher getDishwasherArt(shell::App& app) {
  return {folder.view(app, "15-DishWasher.jpg"), folder.view(app, "16-DishWasher-open.jpg")};
}

Door getDoorArt(shell::App& app) {
  return {folder.view(app, "17-door.jpg"), folder.view(app, "18-door-open.jpg")};
}

room::LockOverlay getPuzzle1ForScreen(shell::App& app) {
  auto lock = std::make_unique<room::CombinationLock>(app, "level09puzzle1Completed");
  lock->addBackground(app.globals._hW, app.globals._hH);
  lock->addTextCell("text1", 250, 90, 30, {"France", "Austria", "Japan", "China", "Russia"});
  lock->addTextCell("text2", 250, 130, 30,
                    {"Australia", "Thailand", "Pakistan", "Norway", "Italy"});
  lock->addTextCell("text3", 250, 170, 30,
                    {"Argentina", "Brazil", "South Africa", "Morocco", "USA"});
  lock->solveWith({"Austria", "Pakistan", "USA"});
  return {std::move(lock), room::makeOkButton(app, 250), nullptr};
}

}  // namespace level9art
