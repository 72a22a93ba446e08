/*
 * Supplies level 8 with its briefcase, its pictures and three locks: one for the locker's screen
 * and two that take turns on the door's panel. The door's locks start from one shared helper,
 * while the locker's lock is built on its own because it is drawn straight over a picture of a
 * screen. All three have answers in a fixed order, and none reveals a code, so their overlays end
 * in a null label.
 */
#include "levels/level8/level8art.h"

namespace level8art {

namespace {

constexpr room::LevelFolder folder{8};

// Red, green, blue and opacity, each from 0 to 1; the two colours tell the locker lock's rows
// apart.
constexpr engine::Color kBlue{0, 0, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

// The door panel's locks sit on the lock background, centred on the screen.
std::unique_ptr<room::CombinationLock> doorPanelLock(shell::App& app, const std::string& flag) {
  // The second lock replaces the first on the same panel, so a common background keeps the panel
  // from shifting between them. The caller still has to add the cells and the answer.
  auto lock = std::make_unique<room::CombinationLock>(app, flag);
  lock->addBackground(app.globals._hW, app.globals._hH);
  return lock;
}

}  // namespace

// The key's icon comes from level 9's folder, so its path is written out whole; the folder
// constant would look for it in level 8's.
std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app) {
  // Slot 4 stays empty; only the paper has a close-up, the same picture as its icon.
  return std::make_unique<room::Briefcase>(
      app, std::vector<room::ItemSpec>{
               {"key", 1, "assets/level9/Key.png", ""},
               {"paper", 2, folder.file("Paper.png"), folder.file("Paper.png")},
               {"spray", 3, folder.file("Spray.png"), ""},
           });
}

PicturePtr getMainRoom(shell::App& app) { return folder.view(app, "1-Study.jpg", true); }

Zoom getZoomArt(shell::App& app) {
  return {folder.view(app, "2-computer-screen.jpg"), folder.view(app, "14-Map.jpg")};
}

// The lock's screen comes first, then the locker shut, open and emptied. The key and the spray are
// taken in one touch, so no picture shows just one of them gone.
Locker getLockerArt(shell::App& app) {
  return {folder.view(app, "3-Screen.jpg"), folder.view(app, "4-Door.jpg"),
          folder.view(app, "5-key.jpg"), folder.view(app, "6-Key-removed.jpg")};
}

Chair getChairArt(shell::App& app) {
  return {folder.view(app, "7-chair.jpg"), folder.view(app, "8-chair-Spray.jpg")};
}

Sofa getSofaArt(shell::App& app) {
  return {folder.view(app, "9-Sofa.jpg"), folder.view(app, "10-Cushion-removed.jpg"),
          folder.view(app, "11-box.jpg"), folder.view(app, "12-box-open.jpg"),
          folder.view(app, "13-paper-removed.jpg")};
}

Door getDoorArt(shell::App& app) {
  return {folder.view(app, "15-Door.jpg"), folder.view(app, "16-Door-open.jpg")};
}

room::LockOverlay getPuzzle1ForScreen(shell::App& app) {
  // No background: the locker screen is a screen already.
  auto lock = std::make_unique<room::CombinationLock>(app, "level08puzzle1Completed");
  lock->addTextCell("text1", 210, 100, 35, room::kDigits, kBlue);
  lock->addTextCell("text2", 250, 100, 35, room::kDigits, kBlue);
  lock->addTextCell("text3", 210, 150, 35, room::kDigits, kRed);
  lock->addTextCell("text4", 250, 150, 35, room::kDigits, kRed);
  // Read row by row: blue 0 and 9 above, red 1 and 1 below, which makes 0911.
  lock->solveWith({"0", "9", "1", "1"});
  return {std::move(lock), room::makeOkButton(app, 225), nullptr};
}

room::LockOverlay getPuzzle2ForScreen(shell::App& app) {
  auto lock = doorPanelLock(app, "level08puzzle2Completed");
  lock->addTextCell(
      "text1", 240, 100, 35,
      {"Bucharest", "Cairo", "Doha", "Islamabad", "London", "Moscow", "Paris", "Rome"},
      room::kCellGreen);
  lock->addTextCell(
      "text2", 240, 150, 35,
      {"Alaska", "California", "New York", "New Jersey", "Maryland", "Indiana", "Texas", "Vermont"},
      room::kCellGreen);
  // Each cell has a list of its own, so the order is fixed: the city above, the state below.
  lock->solveWith({"Paris", "Texas"});
  return {std::move(lock), room::makeOkButton(app, 235), nullptr};
}

room::LockOverlay getPuzzle3ForScreen(shell::App& app) {
  auto lock = doorPanelLock(app, "level08puzzle3Completed");
  lock->addTextCell("text1", 205, 130, 35, room::kDigits, room::kCellGreen);
  lock->addTextCell("text2", 255, 130, 35, room::kDigits, room::kCellGreen);
  // The digits the sprayed chair shows, left to right: 23 solves the lock, 32 does not.
  lock->solveWith({"2", "3"});
  return {std::move(lock), room::makeOkButton(app, 235), nullptr};
}

}  // namespace level8art
