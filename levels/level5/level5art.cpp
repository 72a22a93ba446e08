/*
 * Supplies level 5 with its briefcase, pictures and two locks, through free functions that share
 * nothing but the folder constant. The picture functions fill their structs by position, and the
 * members all have one type, so two file names exchanged would still compile and show the wrong
 * view. The lock functions build a lock, give it its cells and answer, and hand it over together
 * with its OK button and, for the first, the code it reveals.
 */
#include "levels/level5/level5art.h"

namespace level5art {

namespace {

constexpr room::LevelFolder folder{5};

}  // namespace

std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app) {
  // Two slots hold two objects each, never at the same time: the key goes before the remote
  // comes, and the first piece goes into the handle.
  return std::make_unique<room::Briefcase>(
      app, std::vector<room::ItemSpec>{
               {"glue", 1, folder.file("Glue.png"), ""},
               {"key", 2, folder.file("Key.png"), ""},
               {"remote", 2, folder.file("Remote.png"), ""},
               {"firstPiece", 3, folder.file("First-piece.png"), ""},
               {"handle", 3, folder.file("Handle.png"), ""},
               {"secondPiece", 4, folder.file("Second-piece.png"), ""},
           });
}

PicturePtr getMainRoom(shell::App& app) { return folder.view(app, "1-Room5-Lounge.jpg", true); }

// The map is built apart from the two full views because it needs a size of its own, 380 by 210,
// and a place off the screen's centre: 15 more in x and 25 less in y, to fall on the TV's screen.
Zoom getZoomArt(shell::App& app) {
  auto map = room::getView(app, folder.file("World-map-Brafol4-Ro5.jpg"), false, 380, 210);
  map->x = app.globals._hW + 15;
  map->y = app.globals._hH - 25;
  return {folder.view(app, "9-fan.jpg"), folder.view(app, "19-TV.jpg"), map};
}

// The pillows go in the order they are lifted; the last picture is the third pillow's place once
// the broken handle is gone.
Sofa getSofaArt(shell::App& app) {
  return {folder.view(app, "4-Sofa.jpg"), folder.view(app, "5-first-pillow-up.jpg"),
          folder.view(app, "6-second-pillow.jpg"), folder.view(app, "7-third-pillow.jpg"),
          folder.view(app, "8-broken-handle-remove.jpg")};
}

Glue getGlueArt(shell::App& app) {
  return {folder.view(app, "10-sofa.jpg"), folder.view(app, "11-Glue.jpg"),
          folder.view(app, "12-Glue-removed.jpg")};
}

Rug getRugArt(shell::App& app) {
  return {folder.view(app, "13-Rug.jpg"), folder.view(app, "14-Key.jpg"),
          folder.view(app, "15-Key-removed.jpg")};
}

Trolley getTrolleyArt(shell::App& app) {
  return {folder.view(app, "16-TV-Trolley.jpg"), folder.view(app, "17-handle-put-in.jpg"),
          folder.view(app, "18-Trolley-open.jpg"), folder.view(app, "18-2-Remote-remove.jpg")};
}

Curtain getCurtainArt(shell::App& app) {
  return {folder.view(app, "2-Curtain.jpg"), folder.view(app, "3-Curtain-remove.jpg")};
}

Door getDoorArt(shell::App& app) {
  return {folder.view(app, "20-Door.jpg"), folder.view(app, "21-Door-open.jpg")};
}

room::LockOverlay getPuzzle1ForScreen(shell::App& app) {
  auto lock = std::make_unique<room::CombinationLock>(app, "level05puzzle1Completed");
  lock->addLabel("Lion              Bird", 250, 90, 25);
  const char* names[4] = {"text1", "text2", "text4", "text5"};
  // The gap makes two numbers of four cells: 160 and 200 centre on 180, under the lion, 300 and
  // 340 on 320, under the bird, and both pairs together centre on the label's 250.
  const float xs[4] = {160, 200, 300, 340};
  for (int i = 0; i < 4; ++i)
    lock->addTextCell(names[i], xs[i], 150, 35, room::kDigits, room::kCellGreen);
  // One digit for each cell, in the order added: 01 for the lion, 05 for the bird.
  lock->solveWith({"0", "1", "0", "5"});
  // The lock must be complete by now, since the move leaves the local pointer empty.
  return {std::move(lock), room::makeOkButton(app, 250),
          room::makeRevealLabel("2887", 250, 260, 40)};
}

room::LockOverlay getPuzzle2ForScreen(shell::App& app) {
  auto lock = std::make_unique<room::CombinationLock>(app, "level05puzzle2Completed");
  lock->addBackground(app.globals._hW, app.globals._hH);
  lock->addLabel("Continents", 250, 80, 25, {1, 0, 0, 1});
  const std::vector<std::string> continents = {
      "Africa", "Antarctica", "Asia", "Australia", "Europe", "North America", "South America"};
  // Both cells take the same list because either word of the answer may stand in either cell: Asia
  // above North America solves it too.
  lock->addTextCell("text1", 250, 130, 30, continents);
  lock->addTextCell("text2", 250, 170, 30, continents);
  lock->solveWithPair("North America", "Asia");
  return {std::move(lock), room::makeOkButton(app, 250), nullptr};
}

}  // namespace level5art
