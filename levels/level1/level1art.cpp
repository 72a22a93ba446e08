/*
 * Supplies the first level's pictures, collectable items and two wall-screen locks, which the
 * level's build fetches once and wires together with its own handlers. The views come from one
 * level folder, while the items and the animal cells give full asset paths. Item names, the order
 * of pictures and the revealed code are all relied on by that build, so a change here may need one
 * there.
 */
#include "levels/level1/level1art.h"

namespace level1art {

namespace {

constexpr room::LevelFolder folder{1};

}  // namespace

// The level's handlers hand out items by these names, so both sides must match. The paper shows
// map1.jpg, while the item called map1 shows the China map.
std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app) {
  // Each object's close-up is the same picture as its icon, seen full-screen.
  return std::make_unique<room::Briefcase>(
      app,
      std::vector<room::ItemSpec>{
          {"book", 1, "assets/level1/bookpage.jpg", "assets/level1/bookpage.jpg"},
          {"paper", 2, "assets/level1/map1.jpg", "assets/level1/map1.jpg"},
          {"map1", 3, "assets/level1/world-map_china.jpg", "assets/level1/world-map_china.jpg"},
          {"map2", 4, "assets/level1/world-map_US.jpg", "assets/level1/world-map_US.jpg"},
      });
}

PicturePtr getMainRoom(shell::App& app) { return folder.view(app, "01_main.jpg", true); }
PicturePtr getPosterView(shell::App& app) { return folder.view(app, "02_poster.jpg"); }
PicturePtr getScreenView(shell::App& app) { return folder.view(app, "13_screen.jpg"); }

// Filled by position: closed drawers, then full and empty for drawer 1, then for drawer 2. All
// share one type, so a swapped pair would still compile.
Drawers getDrawerArt(shell::App& app) {
  return {folder.view(app, "08_drawer.jpg"), folder.view(app, "09_draweropen1.jpg"),
          folder.view(app, "10_draweropen1empty.jpg"), folder.view(app, "11_draweropen2.jpg"),
          folder.view(app, "12_draweropen2empty.jpg")};
}

Brick getBrickArt(shell::App& app) {
  return {folder.view(app, "03_brickonwall.jpg"), folder.view(app, "04_brickonwallinside.jpg"),
          folder.view(app, "05_brickonwallinsideempty.jpg")};
}

Bookcase getBookcaseArt(shell::App& app) {
  return {folder.view(app, "06_bookcase.jpg"), folder.view(app, "07_bookcasebookremoved.jpg")};
}

Door getDoorArt(shell::App& app) {
  return {folder.view(app, "15_doorclose.jpg"), folder.view(app, "16_dooropen.jpg")};
}

room::LockOverlay getPuzzle1ForScreen(shell::App& app) {
  auto lock = std::make_unique<room::CombinationLock>(app, "level01puzzle1Completed");
  const std::vector<std::string> animals = {"assets/level1/cat.jpg", "assets/level1/dog.jpg",
                                            "assets/level1/fish.jpg", "assets/level1/lion.jpg"};
  // Two rows of three, 80 apart across and down; the fifth cell, colorRect5, sits at 240, 150.
  const float centres[6][2] = {{160, 70}, {240, 70}, {320, 70}, {160, 150}, {240, 150}, {320, 150}};
  for (int i = 0; i < 6; ++i)
    lock->addPictureCell("colorRect" + std::to_string(i + 1), centres[i][0], centres[i][1],
                         animals);
  lock->addCellPictures();
  lock->solveWith({"cat", "dog", "dog", "lion", "fish", "cat"});
  // No reveal label: solving this lock leads on to the letter lock, which holds the code.
  return {std::move(lock), room::makeOkButton(app, 240), nullptr};
}

room::LockOverlay getPuzzle2ForScreen(shell::App& app) {
  auto lock = std::make_unique<room::CombinationLock>(app, "level01puzzle2Completed");
  lock->addLabel("&", 300, 70, 35, room::kCellGreen, true, "text3");
  const float centres[7][2] = {{200, 70},  {250, 70},  {150, 130}, {200, 130},
                               {250, 130}, {300, 130}, {350, 130}};
  // "text3" is skipped because the fixed "&" above already has that name.
  const char* names[7] = {"text1", "text2", "text4", "text5", "text6", "text7", "text8"};
  for (int i = 0; i < 7; ++i)
    lock->addTextCell(names[i], centres[i][0], centres[i][1], 35, room::kLetters, room::kCellGreen);
  // Seven letters for the seven cells, without the "&": the rows read "US &" and "CHINA", the
  // places on the two drawer maps.
  lock->solveWith({"U", "S", "C", "H", "I", "N", "A"});
  // The label must agree with the code given to the door's keypad in the level's build, also "99".
  return {std::move(lock), room::makeOkButton(app, 225), room::makeRevealLabel("99", 250, 100, 40)};
}

}  // namespace level1art
