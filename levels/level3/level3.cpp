/*
 * Wires level 3, where items and two keypads lead to the open door. The jug of water fills the
 * flask, which gives up the wood; the safe gives the key, and the key opens the drawer. Locations
 * remember how far the jug, flask, safe, door and main room have come. The two keypads count in
 * separate counters, which the rules at the end use to tell an opened safe from an opened door.
 */
#include "levels/level3/level3.h"

namespace level3 {

using room::Counter;

void Level3::build() {
  v_ = level3art::getViews(app);
  mainRoom = v_.main;
  main_ = {v_.main};
  mainRoomLocation(main_);
  jug_ = {v_.jug};
  flask_ = {v_.flask};
  safe_ = {v_.safe};
  door_ = {v_.door};
  // Built with the room but never slid in: the hotspots bring their own keypads.
  numPadGroup = room::getNumPad(app, "*", "99");
  const auto& woodCloseUp = bag().closeUp("wood");

  // clang-format off
  on({v_.main, v_.mainJugTaken}, {
      {{130, 220, 0, 170}, goTo(safe_)},
      {{170, 300, 80, 170}, goTo(jug_)},
      {{200, 350, 170, 250}, goTo(v_.lockedDrawer)},
      {{400, 480, 100, 220}, goTo(v_.cabinet)},
      {{300, 400, 0, 50}, goTo(v_.clock)},
      {{0, 100, 0, 200}, goTo(door_)},
  });
  // Taking the jug changes the main room from now on.
  on({v_.jug}, {
      {{150, 400, 0, 270}, then({takeTo(v_.jugTaken, jug_, {"jugwWater"}), hide({v_.main}), repoint(main_, v_.mainJugTaken)})},
  });
  // The key is not used up and the open drawer is shown without a location, so each visit starts
  // at the locked drawer.
  on({v_.lockedDrawer}, {
      {{50, 480, 100, 250}, selected("key"), goTo(v_.openDrawer)},
  });
  on({v_.cabinet}, {
      {{120, 240, 20, 220}, goTo(flask_)},
      {{240, 400, 100, 240}, goTo(v_.radio)},
  });
  // One tap trades the jug of water for the empty jug and moves flask_ on to the filled flask.
  on({v_.flask}, {
      {{100, 350, 0, 320}, selected("jugwWater"), then({takeTo(v_.filledFlask, flask_, {"jug"}), useUp("jugwWater")})},
  });
  on({v_.filledFlask}, {
      {{150, 300, 0, 150}, takeTo(v_.flaskWoodTaken, flask_, {"wood"})},
  });
  // The counter is chosen before the keypad comes up, so that 27 counts in check2 and cannot be
  // taken for the door's code.
  on({v_.safe}, {
      {{200, 320, 100, 200}, then({countOnlyIn(Counter::check2), freshKeypad("27", v_.openSafe)})},
  });
  on({v_.openSafe}, {
      {{200, 300, 100, 200}, takeTo(v_.openSafeKeyTaken, safe_, {"key"})},
  });
  on({woodCloseUp}, {
      {kCloseUpArea, hideCloseUps()},
  });
  on({v_.door}, {
      {{330, 450, 80, 180}, then({countOnlyIn(Counter::check), freshKeypad("72", v_.openDoor)})},
  });
  exitOn(v_.openDoor);

  const std::vector<engine::ObjectPtr> views = {
      v_.main,        v_.mainJugTaken, v_.cabinet,        v_.radio,   v_.clock,
      v_.jug,         v_.jugTaken,     v_.flask,          v_.filledFlask, v_.flaskWoodTaken,
      v_.safe,        v_.openSafe,     v_.openSafeKeyTaken, v_.lockedDrawer, v_.openDrawer,
      v_.door,        v_.openDoor};
  std::vector<engine::ObjectPtr> members = views;
  members.push_back(woodCloseUp);
  // If the safe was opened but the key left inside, the second rule makes the next visit show it
  // open. With the key carried the rule is idle, and safe_ keeps the emptied picture that taking
  // the key gave it.
  hideAllList(members, {
      {counted(Counter::check), repoint(door_, v_.openDoor)},
      // Once the key is out, the safe keeps showing itself emptied.
      {all({counted(Counter::check2), !carried("key")}), repoint(safe_, v_.openSafe)},
  });
  // clang-format on

  put(views);
  put(numPadGroup);
  put(woodCloseUp);
  putNavigationKeys();
}

}  // namespace level3
