#include "levels/level2/level2art.h"

namespace level2art {

namespace {

PicturePtr view(shell::App& app, const char* file, bool visible = false) {
  return room::getView(app, std::string("assets/level2/") + file, visible);
}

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
  return {view(app, "1-Office.jpg", true),  view(app, "2-table.jpg"),
          view(app, "3-Paper1.jpg"),        view(app, "4-Paper2.jpg"),
          view(app, "5-Paper2.jpg"),        view(app, "6-Paper3.jpg"),
          view(app, "7-Under-Chair.jpg"),   view(app, "8-Paper-remove.jpg"),
          view(app, "9.1-key-removed.jpg"), view(app, "9-Corner.jpg"),
          view(app, "10-Desk.jpg"),         view(app, "11-lock-drawer.jpg"),
          view(app, "12-draw-open.jpg"),    view(app, "13-stamp-remove.jpg"),
          view(app, "14-calculator.jpg"),   view(app, "16-door.jpg"),
          view(app, "17-door-open.jpg")};
}

Lock getPuzzle1ForScreen(shell::App& app) {
  auto lock = std::make_unique<room::CombinationLock>(app, "level02puzzle1Completed");
  lock->addBackground(app.globals._hW, app.globals._hH);
  lock->addColourCell("colorRect1", 310, 150);
  lock->addTextCell("text1", 180, 150, 35, {"Summer", "Winter", "Autumn", "Spring"},
                    room::kCellGreen);
  lock->addLabel("Posted In:           Missing Sign", 250, 90, 18);
  // green, "Summer"
  lock->solveWith({2, 1});
  return {std::move(lock), room::makeOkButton(app, 230)};
}

Lock getPuzzle2ForScreen(shell::App& app) {
  auto lock = std::make_unique<room::CombinationLock>(app, "level02puzzle2Completed");
  lock->addBackground(app.globals._hW, app.globals._hH);
  lock->addTextCell("text1", 210, 130, 35, room::kDigits, room::kCellGreen);
  lock->addTextCell("text2", 250, 130, 35, room::kDigits, room::kCellGreen);
  // 4, 5
  lock->solveWith({5, 6});
  return {std::move(lock), room::makeOkButton(app, 225)};
}

}  // namespace level2art
