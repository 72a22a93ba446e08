/*
 * Makes level 4's briefcase, its pictures and three locks: a colour and a row of pictures for the
 * chest, letters with digits for the door. The locks are built alike: cells are added first and
 * the solution then gives one value for each cell in that order. The second lock also carries a
 * label with the door's code, which the level shows once that lock has been passed.
 */
#include "levels/level4/level4art.h"

namespace level4art {

namespace {

constexpr room::LevelFolder folder{4};

}  // namespace

std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app) {
  return std::make_unique<room::Briefcase>(app, std::vector<room::ItemSpec>{
                                                    {"key", 1, folder.file("Key.png"), ""},
                                                    {"shoe", 2, folder.file("Doll-shoes.png"), ""},
                                                });
}

Views getViews(shell::App& app) {
  // The order is that of Views, so the two box files, 13 and 14, come before the lion's 8 and 9.
  // Files 10 to 12 become the left, middle and right wall pictures, the order the second lock asks
  // for.
  return {folder.view(app, "1.1-ToyRoom.jpg", true),
          folder.view(app, "1.2-ToyRoom.jpg"),
          folder.view(app, "2-Pillow.jpg"),
          folder.view(app, "3-Shoes.jpg"),
          folder.view(app, "4-Key.jpg"),
          folder.view(app, "5-Key-removed.jpg"),
          folder.view(app, "6-doll.jpg"),
          folder.view(app, "7-doll.jpg"),
          folder.view(app, "13-locked-box.jpg"),
          folder.view(app, "14-box-open.jpg"),
          folder.view(app, "8-lion.jpg"),
          folder.view(app, "9-lion.jpg"),
          folder.view(app, "10-Spiderman.jpg"),
          folder.view(app, "11-dora.jpg"),
          folder.view(app, "12-aeroplane.jpg"),
          folder.view(app, "16-Cake.jpg"),
          folder.view(app, "18-door.jpg"),
          folder.view(app, "19-door-open.jpg")};
}

room::LockOverlay getPuzzle1ForScreen(shell::App& app) {
  auto lock = std::make_unique<room::CombinationLock>(app, "level04puzzle1Completed");
  lock->addBackground(app.globals._hW, app.globals._hH);
  lock->addColourCell("colorRect1", 240, 150);
  lock->addLabel("Sight", 240, 90, 18);
  lock->solveWith({"green"});
  return {std::move(lock), room::makeOkButton(app, 240), nullptr};
}

room::LockOverlay getPuzzle2ForScreen(shell::App& app) {
  auto lock = std::make_unique<room::CombinationLock>(app, "level04puzzle2Completed");
  lock->addBackground(app.globals._hW, app.globals._hH);
  // The three cells offer the same choices. The solution names a picture by its file name without
  // folder or extension, so renaming a file here means changing the solution too.
  const std::vector<std::string> pictures = {folder.file("aeroplane-Brafol4-Ro4.jpg"),
                                             folder.file("Dora-Brafol4-Ro4.jpg"),
                                             folder.file("Spider-Man-Brafol4-Ro4.jpg")};
  const float xs[3] = {160, 240, 320};
  for (int i = 0; i < 3; ++i)
    lock->addPictureCell("colorRect" + std::to_string(i + 1), xs[i], 130, pictures);
  lock->addCellPictures();
  // Left to right as on the wall: the robot, the explorer, the aeroplane.
  lock->solveWith({"Spider-Man-Brafol4-Ro4", "Dora-Brafol4-Ro4", "aeroplane-Brafol4-Ro4"});
  // The label's 97 must equal the code that level4.cpp gives the door's keypad, or the player
  // would be shown a number that does not work.
  return {std::move(lock), room::makeOkButton(app, 240), room::makeRevealLabel("97", 230, 150, 30)};
}

room::LockOverlay getPuzzle3ForScreen(shell::App& app) {
  auto lock = std::make_unique<room::CombinationLock>(app, "level04puzzle3Completed");
  lock->addBackground(app.globals._hW, app.globals._hH);
  lock->addLabel("Lion + Candles", 230, 90, 20);
  const char* letterCells[5] = {"text1", "text2", "text4", "text5", "text6"};
  // The letters stand 40 apart, at x 120, 160, 200, 240 and 280, and the two digits carry on at
  // 320 and 360. The names skip text3.
  for (int i = 0; i < 5; ++i)
    lock->addTextCell(letterCells[i], 120 + 40 * i, 150, 35, room::kLetters, room::kCellGreen);
  lock->addTextCell("text7", 320, 150, 35, room::kDigits, room::kCellGreen);
  lock->addTextCell("text8", 360, 150, 35, room::kDigits, room::kCellGreen);
  // Seven values for seven cells: five letters, then 0 and 5 as two separate digits. A cell added
  // or removed above needs the same change here.
  lock->solveWith({"S", "H", "E", "E", "R", "0", "5"});
  return {std::move(lock), room::makeOkButton(app, 225), nullptr};
}

}  // namespace level4art
