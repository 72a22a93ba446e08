/*
 * Makes level 2's briefcase, its pictures and the two door locks. The item names and the struct's
 * members are what level2.cpp refers to, so a changed name or a changed order here alters the
 * game's logic there. Both locks list their solution in the order the cells were added, which need
 * not be their order on screen.
 */
#include "levels/level2/level2art.h"

namespace level2art {

namespace {

constexpr room::LevelFolder folder{2};

}  // namespace

std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app) {
  return std::make_unique<room::Briefcase>(
      app, std::vector<room::ItemSpec>{
               {"key", 1, "assets/level2/Key.png", ""},
               {"stamp", 2, "assets/level2/Stamp.png", ""},
               {"stampPad", 3, "assets/level2/Stamp-pad.png", ""},
               {"paper", 4, "assets/level2/WhitePaper4-Brafol4-Ro2.jpg",
                "assets/level2/WhitePaper4-Brafol4-Ro2.jpg"},
           });
}

Views getViews(shell::App& app) {
  // The files follow the order of the members in Views, not their own numbers: 9.1 comes before 9
  // because cornerKeyTaken is declared before corner. A file out of place would compile and show
  // the wrong picture.
  return {folder.view(app, "1-Office.jpg", true),  folder.view(app, "2-table.jpg"),
          folder.view(app, "3-Paper1.jpg"),        folder.view(app, "4-Paper2.jpg"),
          folder.view(app, "5-Paper2.jpg"),        folder.view(app, "6-Paper3.jpg"),
          folder.view(app, "7-Under-Chair.jpg"),   folder.view(app, "8-Paper-remove.jpg"),
          folder.view(app, "9.1-key-removed.jpg"), folder.view(app, "9-Corner.jpg"),
          folder.view(app, "10-Desk.jpg"),         folder.view(app, "11-lock-drawer.jpg"),
          folder.view(app, "12-draw-open.jpg"),    folder.view(app, "13-stamp-remove.jpg"),
          folder.view(app, "14-calculator.jpg"),   folder.view(app, "16-door.jpg"),
          folder.view(app, "17-door-open.jpg")};
}

room::LockOverlay getPuzzle1ForScreen(shell::App& app) {
  auto lock = std::make_unique<room::CombinationLock>(app, "level02puzzle1Completed");
  lock->addBackground(app.globals._hW, app.globals._hH);
  lock->addColourCell("colorRect1", 310, 150);
  lock->addTextCell("text1", 180, 150, 35, {"Summer", "Winter", "Autumn", "Spring"},
                    room::kCellGreen);
  lock->addLabel("Posted In:           Missing Sign", 250, 90, 18);
  // Colour first, because its cell was added first, though it stands on the right at x 310 and the
  // season on the left at 180. The run of spaces in the label spreads its two headings over the
  // two cells.
  lock->solveWith({"green", "Summer"});
  return {std::move(lock), room::makeOkButton(app, 230), nullptr};
}

room::LockOverlay getPuzzle2ForScreen(shell::App& app) {
  auto lock = std::make_unique<room::CombinationLock>(app, "level02puzzle2Completed");
  lock->addBackground(app.globals._hW, app.globals._hH);
  lock->addTextCell("text1", 210, 130, 35, room::kDigits, room::kCellGreen);
  lock->addTextCell("text2", 250, 130, 35, room::kDigits, room::kCellGreen);
  lock->solveWith({"4", "5"});
  return {std::move(lock), room::makeOkButton(app, 225), nullptr};
}

}  // namespace level2art
