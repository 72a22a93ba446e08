#include "levels/level2/level2.h"

namespace level2 {

using room::always;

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

  numPadGroup = room::getNumPad(app, "*", "99");
  g.exitPicture = v_.openDoor;
  g.puzzle1 = true;

  const auto& lock1 = lock1_.lock->group;
  const auto& lock2 = lock2_.lock->group;
  auto stampReady = [this] {
    return bag().isSelected("stamp") && !bag().item("stampPad").icon->visible;
  };
  // The lock panel brings up the lock the player has reached.
  auto showLock = [this, lock1, lock2] {
    if (solved("level02puzzle1Completed"))
      show({lock2, lock2_.ok})();
    else
      show({lock1, lock1_.ok})();
  };

  // clang-format off
  on({v_.main}, {
      {{250, 420, 180, 300}, always, goTo(v_.table)},
      {{40, 130, 100, 220}, always, goTo(v_.desk)},
      {{130, 200, 120, 230}, always, goTo(chair_)},
      {{200, 270, 70, 180}, always, goTo(corner_)},
      {{380, 480, 70, 220}, always, goTo(door_)},
  });
  on({v_.table}, {
      {{100, 220, 70, 170}, always, goTo(v_.paper1)},
      {{220, 320, 20, 120}, always, goTo(v_.paper3)},
  });
  on({v_.paper1}, {
      {{300, 480, 180, 320}, always, goTo(secondPaper_)},
  });
  on({v_.paper2}, {
      {{150, 400, 0, 320}, stampReady,
       then({goTo(v_.stampedPaper), hide({bag().item("stamp").icon}), repoint(secondPaper_, v_.stampedPaper)})},
  });
  on({v_.underChair}, {
      {{150, 330, 100, 250}, always,
       then({goTo(v_.chairPaperTaken), repoint(chair_, v_.chairPaperTaken), pickUp("paper")})},
  });
  on({v_.corner}, {
      {{200, 370, 130, 220}, always,
       then({goTo(v_.cornerKeyTaken), repoint(corner_, v_.cornerKeyTaken), pickUp("key")})},
  });
  on({v_.desk}, {
      {{90, 210, 120, 210}, always, goTo(v_.calculator)},
      {{80, 270, 210, 320}, always, goTo(v_.lockedDrawer)},
  });
  // The key stays in the briefcase: the drawer is locked again on every visit.
  on({v_.lockedDrawer}, {
      {{30, 450, 0, 200}, selected("key"), goTo(drawer_)},
  });
  on({v_.openDrawer}, {
      {{100, 400, 120, 250}, always,
       then({goTo(v_.drawerStampTaken), repoint(drawer_, v_.drawerStampTaken), pickUp("stamp"),
             pickUp("stampPad")})},
  });
  // The keypad's hotspot lies under the lock panel's: it is reached only for 330 < x <= 350.
  on({v_.door}, {
      {{350, 480, 50, 200}, always, showLock},
      {{330, 410, 50, 150}, always, slideKeypadIn()},
  });
  on({bag().closeUp("paper")}, {
      {kCloseUpArea, always, hideCloseUps()},
  });
  exitOn(v_.openDoor);

  okButton(lock1_.ok, *lock1_.lock, then({show({lock2, lock2_.ok}), hide({lock1, lock1_.ok})}));
  okButton(lock2_.ok, *lock2_.lock,
           then({repoint(door_, v_.openDoor), hide({v_.door}), show({v_.openDoor}),
                 hide({lock2, lock2_.ok})}));

  const std::vector<engine::ObjectPtr> views = {
      v_.main,           v_.table,        v_.paper1,         v_.paper2,         v_.stampedPaper,
      v_.paper3,         v_.underChair,   v_.chairPaperTaken, v_.cornerKeyTaken, v_.corner,
      v_.desk,           v_.lockedDrawer, v_.openDrawer,     v_.drawerStampTaken, v_.calculator,
      v_.door,           v_.openDoor};
  // clang-format on
  const auto& paperCloseUp = bag().closeUp("paper");
  std::vector<engine::ObjectPtr> members = views;
  members.insert(members.end(), {paperCloseUp, lock1, lock1_.ok, lock2, lock2_.ok});
  hideAllList(members);

  for (const auto& view : views) put(view);
  put(lock1);
  put(lock1_.ok);
  put(lock2);
  put(lock2_.ok);
  put(numPadGroup);
  put(paperCloseUp);
  putNavigationKeys();
}

void Level2::afterHideAll() {
  if (g.check > 0) door_.view = v_.openDoor;
}

// The stamp pad inks the stamp: select the pad, then the stamp (other items may come between).
bool Level2::itemRule(room::Item& item) {
  if (item.name == "stampPad") {
    const bool wasSelected = item.selected;
    itemTap(item);
    inked_ = !wasSelected;
    return true;
  }
  if (item.name == "stamp") {
    const bool wasSelected = item.selected;
    itemTap(item);
    if (!wasSelected && inked_) bag().item("stampPad").icon->visible = false;
    return true;
  }
  return false;
}

}  // namespace level2
