/*
 * Supplies level 7 with its briefcase, its pictures and the one lock on its door. Most structs
 * hold a place's views in the order the player brings them about, from untouched to emptied or
 * repaired, and the room moves from one to the next as items are taken or used. The garage has two
 * whole views, because fitting the tyre changes what the main room shows.
 */
#include "levels/level7/level7art.h"

namespace level7art {

namespace {

constexpr room::LevelFolder folder{7};

}  // namespace

std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app) {
  // The range and the motorcycle's key share slot 3: the range is used up on the cupboard before
  // the key inside it can be taken.
  return std::make_unique<room::Briefcase>(app,
                                           std::vector<room::ItemSpec>{
                                               {"key", 1, folder.file("Key.png"), ""},
                                               {"tyre", 2, folder.file("Tyre.png"), ""},
                                               {"range", 3, folder.file("Range.png"), ""},
                                               {"bikeKey", 3, folder.file("Motocyle-Key.png"), ""},
                                               {"bolts", 4, folder.file("Bolts.png"), ""},
                                           });
}

// Only the first view is loaded as a main room's is; the repaired one takes over later as the
// place the room returns to.
Garage getMainRoom(shell::App& app) {
  return {folder.view(app, "1.1-Garage.jpg", true), folder.view(app, "1.2-Garage.jpg")};
}

// Four stages, since the bar comes off with the range before the door opens and the key inside can
// be taken.
Cupboard getCupboardArt(shell::App& app) {
  return {folder.view(app, "11-Old-closet.jpg"), folder.view(app, "12-steel-removed.jpg"),
          folder.view(app, "13-door-open.jpg"), folder.view(app, "14-key-removed.jpg")};
}

Closet getClosetArt(shell::App& app) {
  return {folder.view(app, "2-Closet.jpg"), folder.view(app, "3-Closet-open.jpg"),
          folder.view(app, "3-2-Tyre-remove.jpg")};
}

Box getBoxArt(shell::App& app) {
  return {folder.view(app, "6-box.jpg"), folder.view(app, "7-box-open.jpg"),
          folder.view(app, "8-tool-removed.jpg")};
}

Key getKeyArt(shell::App& app) {
  return {folder.view(app, "4-Key.jpg"), folder.view(app, "5-Key-removed.jpg")};
}

// The wheel and the ignition are separate close-ups of the same motorcycle, each with its own
// before and after, so the pictures numbered 9 and 10 belong here and 15 and 16 to the ignition.
Wheel getTyreArt(shell::App& app) {
  return {folder.view(app, "9-motocycle.jpg"), folder.view(app, "10-motocycle.jpg")};
}

Ignition getBikeArt(shell::App& app) {
  return {folder.view(app, "15-motocycle.jpg"), folder.view(app, "16-motocycle.jpg")};
}

Door getDoorArt(shell::App& app) {
  return {folder.view(app, "17-door.jpg"), folder.view(app, "18-door-open.jpg")};
}

room::LockOverlay getPuzzle1ForScreen(shell::App& app) {
  auto lock = std::make_unique<room::CombinationLock>(app, "level07puzzle1Completed");
  lock->addBackground(app.globals._hW, app.globals._hH);
  // No clue label: the cells are the words.
  lock->addColourWordCell("text1", 250, 100, "Honda");
  lock->addColourWordCell("text2", 250, 150, "BMW");
  // The answer names the colours, not the words, in the order the cells were added: Honda red,
  // then BMW steel blue. The two colours exchanged do not solve it.
  lock->solveWith({"red", "steel blue"});
  return {std::move(lock), room::makeOkButton(app, 250), nullptr};
}

}  // namespace level7art
