/*
 * Wires the office: which tap leads to which picture, what is picked up or used, and what opens
 * the door. Pictures and locks are made first, since the locations and hotspots refer to them. A
 * place whose look changes is held in a location, which later taps move on to another picture; a
 * place that stays the same is shown directly by its picture. The door opens by the keypad or by
 * the second lock, which follows the first.
 */
#include "levels/level2/level2.h"

namespace level2 {

using room::Counter;

void Level2::build() {
  v_ = level2art::getViews(app);
  mainRoom = v_.main;
  lock1_ = level2art::getPuzzle1ForScreen(app);
  lock2_ = level2art::getPuzzle2ForScreen(app);
  secondPaper_ = {v_.paper2};
  chair_ = {v_.underChair};
  corner_ = {v_.corner};
  drawer_ = {v_.openDrawer};
  door_ = {v_.door};
  // The code 99 brings up the open door without either lock.
  numPadGroup = room::getNumPadFor(app, "99", v_.openDoor);

  const auto& paperCloseUp = bag().closeUp("paper");

  // clang-format off
  on({v_.main}, {
      {{250, 420, 180, 300}, goTo(v_.table)},
      {{40, 130, 100, 220}, goTo(v_.desk)},
      {{130, 200, 120, 230}, goTo(chair_)},
      {{200, 270, 70, 180}, goTo(corner_)},
      {{380, 480, 70, 220}, goTo(door_)},
  });
  on({v_.table}, {
      {{100, 220, 70, 170}, goTo(v_.paper1)},
      {{220, 320, 20, 120}, goTo(v_.paper3)},
  });
  on({v_.paper1}, {
      {{300, 480, 180, 320}, goTo(secondPaper_)},
  });
  // The stamp and its pad are picked up in one tap, so a stamp carried without the pad means the
  // pad was used up by inking. Example: select the pad (inked_ becomes true), select the stamp
  // (the pad goes), tap the paper: it shows stamped and the stamp goes too.
  on({v_.paper2}, {
      {{150, 400, 0, 320}, all({selected("stamp"), !carried("stampPad")}),
       then({takeTo(v_.stampedPaper, secondPaper_), useUp("stamp")})},
  });
  on({v_.underChair}, {
      {{150, 330, 100, 250}, takeTo(v_.chairPaperTaken, chair_, {"paper"})},
  });
  on({v_.corner}, {
      {{200, 370, 130, 220}, takeTo(v_.cornerKeyTaken, corner_, {"key"})},
  });
  on({v_.desk}, {
      {{90, 210, 120, 210}, goTo(v_.calculator)},
      {{80, 270, 210, 320}, goTo(v_.lockedDrawer)},
  });
  // The key stays in the briefcase: the drawer is locked again on every visit.
  on({v_.lockedDrawer}, {
      {{30, 450, 0, 200}, selected("key"), goTo(drawer_)},
  });
  on({v_.openDrawer}, {
      {{100, 400, 120, 250}, takeTo(v_.drawerStampTaken, drawer_, {"stamp", "stampPad"})},
  });
  on({paperCloseUp}, {
      {kCloseUpArea, hideCloseUps()},
  });
  // The keypad's hotspot lies under the lock panel's: it is reached only for 330 < x <= 350.
  on({v_.door}, {
      {{350, 480, 50, 200}, choose({
           {solved(lock1_), showLock(lock2_)},
           {otherwise, showLock(lock1_)}})},
      {{330, 410, 50, 150}, slideKeypadIn()},
  });
  exitOn(v_.openDoor);

  // The stamp pad inks the stamp: select the pad, then the stamp (other items may come between).
  itemRules({
      {"stampPad", onSelect, raise(inked_)},
      {"stampPad", onDeselect, lower(inked_)},
      {"stamp", onSelect, raised(inked_), useUp("stampPad")},
  });

  okButton(lock1_, pass(lock1_, lock2_));
  // The swap also moves door_ on to the open door, so a later visit from the main room finds it
  // open.
  okButton(lock2_, then({pass(lock2_), swap(v_.door, v_.openDoor, door_)}));

  const std::vector<engine::ObjectPtr> views = {
      v_.main,           v_.table,        v_.paper1,         v_.paper2,         v_.stampedPaper,
      v_.paper3,         v_.underChair,   v_.chairPaperTaken, v_.cornerKeyTaken, v_.corner,
      v_.desk,           v_.lockedDrawer, v_.openDrawer,     v_.drawerStampTaken, v_.calculator,
      v_.door,           v_.openDoor};
  // clang-format on
  std::vector<engine::ObjectPtr> members = views;
  members.push_back(paperCloseUp);
  // The keypad does not touch door_ itself; this rule repoints it once the code has been counted.
  hideAllList(members, {{counted(Counter::check), repoint(door_, v_.openDoor)}});

  put(views);
  put(lock1_);
  put(lock2_);
  put(numPadGroup);
  put(paperCloseUp);
  putNavigationKeys();
}

}  // namespace level2
