#include "levels/level4/level4.h"

namespace level4 {

using room::Counter;

void Level4::build() {
  v_ = level4art::getViews(app);
  mainRoom = v_.main;
  sight_ = level4art::getPuzzle1ForScreen(app);
  pictures_ = level4art::getPuzzle2ForScreen(app);
  lionCandles_ = level4art::getPuzzle3ForScreen(app);
  main_ = {v_.main};
  // The doll in her shoes changes the main room for good.
  mainRoomLocation(main_);
  underPillow_ = {v_.shoes};
  doll_ = {v_.doll};
  box_ = {v_.lockedBox};
  door_ = {v_.door};
  // Built with the room but never slid in: the door brings its own keypad at each tap.
  numPadGroup = room::getNumPad(app, "*", "99");

  // clang-format off
  on({v_.main, v_.mainDollInShoes}, {
      {{0, 65, 50, 200}, goTo(doll_)},
      {{150, 230, 80, 170}, goTo(box_)},
      {{130, 240, 170, 250}, goTo(v_.pillow)},
      {{300, 400, 130, 220}, goTo(v_.cake)},
      {{400, 480, 180, 270}, goTo(v_.lion)},
      {{250, 330, 0, 100}, goTo(v_.leftPicture)},
      {{330, 420, 0, 100}, goTo(v_.middlePicture)},
      {{420, 480, 0, 110}, goTo(v_.rightPicture)},
      {{65, 150, 0, 170}, goTo(door_)},
  });
  // The shoes change only pictures: the doll, and the main room from now on.
  on({v_.doll}, {
      {{0, 350, 0, 320}, selected("shoe"), then({takeTo(v_.dollInShoes, doll_), useUp("shoe"), hide({v_.main}), repoint(main_, v_.mainDollInShoes)})},
  });
  on({v_.lion}, {
      {{100, 350, 30, 250}, goTo(v_.lionTag)},
  });
  on({v_.pillow}, {
      {{100, 400, 0, 320}, goTo(underPillow_)},
  });
  on({v_.shoes}, {
      {{130, 350, 50, 230}, takeTo(v_.key, underPillow_, {"shoe"})},
  });
  on({v_.key}, {
      {{150, 330, 100, 200}, takeTo(v_.keyTaken, underPillow_, {"key"})},
  });
  on({v_.lockedBox}, {
      {{100, 400, 100, 300}, selected("key"), then({takeTo(v_.openBox, box_), useUp("key")})},
  });
  on({v_.openBox}, {
      {{100, 350, 50, 250}, choose({
           {raised(lock2Passed_), show({pictures_.label})},
           {raised(lock1Passed_), showLock(pictures_)},
           {otherwise, showLock(sight_)}})},
  });
  // The keypad's right code shows the door itself: it only hides the keypad and counts, and from
  // then on the door's lock comes up instead.
  on({v_.door}, {
      {{350, 480, 80, 200}, choose({
           {counted(Counter::check), showLock(lionCandles_)},
           {otherwise, then({countOnlyIn(Counter::check), freshKeypad("97", v_.door)})}})},
  });
  exitOn(v_.openDoor);

  okButton(sight_, then({pass(sight_, pictures_), raise(lock1Passed_)}));
  okButton(pictures_, then({pass(pictures_), raise(lock2Passed_)}));
  okButton(lionCandles_, then({pass(lionCandles_), swap(v_.door, v_.openDoor, door_)}));

  const std::vector<engine::ObjectPtr> views = {
      v_.main,      v_.mainDollInShoes, v_.pillow,        v_.shoes,        v_.key,
      v_.keyTaken,  v_.doll,            v_.dollInShoes,   v_.lockedBox,    v_.openBox,
      v_.lion,      v_.lionTag,         v_.leftPicture,   v_.middlePicture, v_.rightPicture,
      v_.cake,      v_.door,            v_.openDoor};
  // Only lock 3's OK opens the door.
  hideAllList(views);
  // clang-format on

  put(views);
  put(sight_);
  put({pictures_.lock->group, pictures_.ok});
  put(lionCandles_);
  put(pictures_.label);
  put(numPadGroup);
  putNavigationKeys();
}

}  // namespace level4
