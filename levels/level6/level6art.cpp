/*
 * Supplies level 6 with its briefcase, its pictures and three locks, one for the locker and two
 * that follow each other on the door. Each lock function picks its kind of cell, words, digits or
 * colours, and then an answer that either keeps the cells' order or ignores it. The room refers to
 * the items by the names given here, so a name changed in the briefcase has to change in the
 * room's rules too.
 */
#include "levels/level6/level6art.h"

namespace level6art {

namespace {

constexpr room::LevelFolder folder{6};

}  // namespace

// One touch in the locker takes both items, so they need separate slots.
std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app) {
  // The paper's close-up is the paper itself, seen full-screen.
  return std::make_unique<room::Briefcase>(
      app, std::vector<room::ItemSpec>{
               {"darts", 1, folder.file("Darts.png"), ""},
               {"paper", 2, folder.file("Paper.jpg"), folder.file("Paper.jpg")},
           });
}

PicturePtr getMainRoom(shell::App& app) { return folder.view(app, "1-GameRoom.jpg", true); }

// The last two file names don't tell which poster is which: the fourth picture is the sprinter's
// and the fifth the boxer's, as the struct's order has it.
Zoom getZoomArt(shell::App& app) {
  return {folder.view(app, "2-CheckersBoard.jpg"), folder.view(app, "3-ChessBoard.jpg"),
          folder.view(app, "4-Velotar.jpg"), folder.view(app, "5-Pugnaro.jpg")};
}

// Shut, open with its contents, and emptied; one emptied picture is enough because the darts and
// the paper leave together.
Locker getLockerArt(shell::App& app) {
  return {folder.view(app, "6-locker.jpg"), folder.view(app, "7-Darts.jpg"),
          folder.view(app, "8-Dart-removed.jpg")};
}

Dartboard getDartboardArt(shell::App& app) {
  return {folder.view(app, "9-DartBoard.jpg"), folder.view(app, "10-DartBoard.jpg")};
}

Door getDoorArt(shell::App& app) {
  return {folder.view(app, "11-Door.jpg"), folder.view(app, "12-Door-open.jpg")};
}

room::LockOverlay getPuzzle1ForScreen(shell::App& app) {
  auto lock = std::make_unique<room::CombinationLock>(app, "level06puzzle1Completed");
  // This lock's panel sits a little to the right of the door's.
  lock->addBackground(app.globals._hW + 20, app.globals._hH);
  const std::vector<std::string> sports = {"Athletics", "Boxing",   "Cycling",  "Gymnastics",
                                           "Sprinting", "Swimming", "Wrestling"};
  lock->addTextCell("text1", 250, 100, 30, sports);
  lock->addTextCell("text2", 250, 150, 30, sports);
  // The two words match the boxer's and the sprinter's posters, and both must be in the list the
  // cells share. Boxing above Sprinting or below it solves the lock alike.
  lock->solveWithPair("Boxing", "Sprinting");
  return {std::move(lock), room::makeOkButton(app, 250), nullptr};
}

room::LockOverlay getPuzzle2ForScreen(shell::App& app) {
  auto lock = std::make_unique<room::CombinationLock>(app, "level06puzzle2Completed");
  lock->addBackground(app.globals._hW, app.globals._hH);
  lock->addLabel("Kings + Checkers", 250, 100, 25);
  lock->addTextCell("text1", 220, 150, 35, room::kDigits, room::kCellGreen);
  lock->addTextCell("text2", 260, 150, 35, room::kDigits, room::kCellGreen);
  // Order counts here: 1 on the left and 6 on the right solve it, 6 and 1 do not.
  lock->solveWith({"1", "6"});
  return {std::move(lock), room::makeOkButton(app, 235), nullptr};
}

room::LockOverlay getPuzzle3ForScreen(shell::App& app) {
  auto lock = std::make_unique<room::CombinationLock>(app, "level06puzzle3Completed");
  lock->addBackground(app.globals._hW, app.globals._hH);
  // The cells at 200 and 280 centre on 240, where the label and the OK button stand.
  lock->addColourCell("colorRect1", 200, 150);
  lock->addColourCell("colorRect2", 280, 150);
  lock->addLabel("Bull's Eye", 240, 90, 18);
  lock->solveWithPair("green", "red");
  return {std::move(lock), room::makeOkButton(app, 240), nullptr};
}

}  // namespace level6art
