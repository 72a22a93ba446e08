/*
 * Supplies level 10 with its briefcase, its pictures and the three door locks, and hands them over
 * to the caller. The picture functions fill small structs by position, so the order of the files
 * ties a picture to its role. The lock functions share one pattern: start from a background, add
 * the cells, give the solution in the order the cells were added, then move the lock into an
 * overlay beside its OK button.
 */
#include "levels/level10/level10art.h"

namespace level10art {

namespace {

constexpr room::LevelFolder folder{10};

// The flag names the lock's solved state. Level10::setUp passes "level10puzzle1Completed" to
// unsolve, so the spelling must agree in both places.
std::unique_ptr<room::CombinationLock> lockOnScreen(shell::App& app, const std::string& flag) {
  auto lock = std::make_unique<room::CombinationLock>(app, flag);
  lock->addBackground(app.globals._hW, app.globals._hH);
  return lock;
}

}  // namespace

std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app) {
  return std::make_unique<room::Briefcase>(app, std::vector<room::ItemSpec>{
                                                    {"knob", 1, folder.file("Knob.png"), ""},
                                                    {"remote", 2, folder.file("Remote.png"), ""},
                                                });
}

Bedroom getMainRoom(shell::App& app) {
  return {folder.view(app, "1.1-Bedroom.jpg", true), folder.view(app, "1.2-Bedroom.jpg")};
}

Zoom getZoomArt(shell::App& app) {
  return {folder.view(app, "2-Carpet.jpg"), folder.view(app, "3-bed.jpg"),
          folder.view(app, "4-sheet-remove.jpg")};
}

Curtain getCurtainArt(shell::App& app) {
  return {folder.view(app, "14-Window.jpg"), folder.view(app, "15-Curtain-remove.jpg")};
}

Tv getTvArt(shell::App& app) {
  return {folder.view(app, "12-TV.jpg"), folder.view(app, "13-TV-on.jpg")};
}

Drawers getDrawerArt(shell::App& app) {
  // The members share one type, so two swapped files would still compile. The third file, with the
  // knob gone, lands in firstEmptied; the fifth, with the knob fitted, lands in secondWithKnob.
  return {folder.view(app, "5-Drawer.jpg"),        folder.view(app, "6-Drawer-open.jpg"),
          folder.view(app, "7-Knob-removed.jpg"),  folder.view(app, "8-Second-Drawer.jpg"),
          folder.view(app, "9-Knob-placed.jpg"),   folder.view(app, "10-Drawer-open.jpg"),
          folder.view(app, "11-remote-remove.jpg")};
}

Door getDoorArt(shell::App& app) {
  return {folder.view(app, "16-Door.jpg"), folder.view(app, "17-Door-open.jpg")};
}

PuzzleArt getPuzzleArt(shell::App& app) {
  auto clue = [&app](const std::string& name) {
    return room::getView(app, folder.file(name), false, 50, 50);
  };
  // Ball before flower, as PuzzleArt declares them, although the lock places the flower on the
  // left.
  return {clue("Ball.png"), clue("Flower.png")};
}

room::LockOverlay getPuzzle1ForScreen(shell::App& app) {
  auto lock = lockOnScreen(app, "level10puzzle1Completed");
  lock->addColourCell("colorRect1", 170, 130);
  lock->addColourCell("colorRect2", 240, 130);
  lock->addColourCell("colorRect3", 310, 130);
  lock->solveWith({"green", "blue", "red"});
  return {std::move(lock), room::makeOkButton(app, 240), nullptr};
}

room::LockOverlay getPuzzle2ForScreen(shell::App& app) {
  auto lock = lockOnScreen(app, "level10puzzle2Completed");
  lock->addTextCell("text1", 210, 160, 35, room::kDigits);
  lock->addTextCell("text2", 270, 160, 35, room::kDigits);
  // The digit under each picture counts that thing in the room, not in the lock.
  const auto clues = getPuzzleArt(app);
  lock->addPictureClue(clues.flower, 205, 100);
  lock->addPictureClue(clues.ball, 275, 100);
  // The flower at x 205 stands over text1 at 210 and the ball at 275 over text2 at 270, so the
  // answer is five flowers and two balls.
  lock->solveWith({"5", "2"});
  return {std::move(lock), room::makeOkButton(app, 240), nullptr};
}

room::LockOverlay getPuzzle3ForScreen(shell::App& app) {
  auto lock = lockOnScreen(app, "level10puzzle3Completed");
  lock->addLabel("Brackenfold", 250, 100, 25);
  lock->addTextCell("text2", 240, 150, 30, {"House", "Room", "Door"}, {1, 1, 1, 1}, false);
  lock->solveWith({"House"});
  return {std::move(lock), room::makeOkButton(app, 240), nullptr};
}

}  // namespace level10art
