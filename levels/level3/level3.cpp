#include "levels/level3/level3.h"

namespace level3 {

using room::always;

void Level3::build() {
  v_ = level3art::getViews(app);
  mainRoom = v_.main;
  main_ = {v_.main};
  jug_ = {v_.jug};
  flask_ = {v_.flask};
  safe_ = {v_.safe};
  door_ = {v_.door};
  // Built with the room but never slid in: the hotspots bring their own keypads.
  numPadGroup = room::getNumPad(app, "*", "99");

  // clang-format off
  on({v_.main, v_.mainJugTaken}, {
      {{130, 220, 0, 170}, always, goTo(safe_)},
      {{170, 300, 80, 170}, always, goTo(jug_)},
      {{200, 350, 170, 250}, always, goTo(v_.lockedDrawer)},
      {{400, 480, 100, 220}, always, goTo(v_.cabinet)},
      {{300, 400, 0, 50}, always, goTo(v_.clock)},
      {{0, 100, 0, 200}, always, goTo(door_)},
  });
  // Taking the jug changes the main room from now on.
  on({v_.jug}, {
      {{150, 400, 0, 270}, always,
       then({goTo(v_.jugTaken), repoint(jug_, v_.jugTaken), pickUp("jugwWater"), hide({v_.main}),
             repoint(main_, v_.mainJugTaken)})},
  });
  on({v_.lockedDrawer}, {
      {{50, 480, 100, 250}, selected("key"), goTo(v_.openDrawer)},
  });
  on({v_.cabinet}, {
      {{120, 240, 20, 220}, always, goTo(flask_)},
      {{240, 400, 100, 240}, always, goTo(v_.radio)},
  });
  on({v_.flask}, {
      {{100, 350, 0, 320}, selected("jugwWater"),
       then({goTo(v_.filledFlask), repoint(flask_, v_.filledFlask), hide({bag().item("jugwWater").icon}),
             pickUp("jug")})},
  });
  on({v_.filledFlask}, {
      {{150, 300, 0, 150}, always,
       then({goTo(v_.flaskWoodTaken), repoint(flask_, v_.flaskWoodTaken), pickUp("wood")})},
  });
  on({v_.safe}, {
      {{200, 320, 100, 200}, always, then({countIn(true), freshKeypad("27", v_.openSafe)})},
  });
  on({v_.openSafe}, {
      {{200, 300, 100, 200}, always,
       then({goTo(v_.openSafeKeyTaken), repoint(safe_, v_.openSafeKeyTaken), pickUp("key")})},
  });
  on({v_.door}, {
      {{330, 450, 80, 180}, always, then({countIn(false), freshKeypad("72", v_.openDoor)})},
  });
  on({bag().closeUp("wood")}, {
      {kCloseUpArea, always, hideCloseUps()},
  });
  exitOn(v_.openDoor);

  const std::vector<engine::ObjectPtr> views = {
      v_.main,        v_.mainJugTaken, v_.cabinet,        v_.radio,   v_.clock,
      v_.jug,         v_.jugTaken,     v_.flask,          v_.filledFlask, v_.flaskWoodTaken,
      v_.safe,        v_.openSafe,     v_.openSafeKeyTaken, v_.lockedDrawer, v_.openDrawer,
      v_.door,        v_.openDoor};
  // clang-format on
  const auto& woodCloseUp = bag().closeUp("wood");
  std::vector<engine::ObjectPtr> members = views;
  members.push_back(woodCloseUp);
  hideAllList(members);

  for (const auto& view : views) put(view);
  put(numPadGroup);
  put(woodCloseUp);
  putNavigationKeys();
}

room::Effect Level3::countIn(bool safe) {
  return [this, safe] {
    g.puzzle2 = safe;
    g.puzzle1 = !safe;
  };
}

void Level3::afterHideAll() {
  if (g.check > 0) door_.view = v_.openDoor;
  // Once the key is out, the safe keeps showing itself emptied.
  if (g.check2 > 0 && !bag().item("key").icon->visible) safe_.view = v_.openSafe;
}

}  // namespace level3
