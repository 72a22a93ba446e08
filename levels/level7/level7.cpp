#include "levels/level7/level7.h"

namespace level7 {

void Level7::build() {
  garage_ = level7art::getMainRoom(app);
  mainRoom = garage_.garage;
  cupboard_ = level7art::getCupboardArt(app);
  closet_ = level7art::getClosetArt(app);
  box_ = level7art::getBoxArt(app);
  key_ = level7art::getKeyArt(app);
  wheel_ = level7art::getTyreArt(app);
  ignition_ = level7art::getBikeArt(app);
  brands_ = level7art::getPuzzle1ForScreen(app);
  door_ = level7art::getDoorArt(app);

  // The garage shows itself repaired once the tyre is on.
  mainLocation_ = {garage_.garage};
  mainRoomLocation(mainLocation_);
  keyPlace_ = {key_.key};
  boxLocation_ = {box_.box};
  // The closet itself is no location: the garage always shows it shut first.
  closetLocation_ = {closet_.open};
  cupboardLocation_ = {cupboard_.barred};
  wheelLocation_ = {wheel_.wheel};
  ignitionLocation_ = {ignition_.ignition};
  doorLocation_ = {door_.closed};
  // Built as every room builds one, but never slid in: it opens nothing and counts nothing.
  numPadGroup = room::getNumPad(app, "*", "99");

  // clang-format off
  on({garage_.garage, garage_.repaired}, {
      {{270, 350, 200, 280}, goTo(wheelLocation_)},
      {{170, 270, 190, 280}, goTo(ignitionLocation_)},
      {{200, 300, 130, 190}, goTo(keyPlace_)},
      {{350, 420, 70, 170}, goTo(closet_.closet)},
      {{420, 520, 80, 230}, goTo(cupboardLocation_)},
      {{60, 150, 200, 300}, goTo(boxLocation_)},
      {{-50, 50, 100, 300}, goTo(doorLocation_)},
  });
  on({key_.key}, {
      {{150, 350, 80, 230}, takeTo(key_.taken, keyPlace_, {"key"})},
  });
  on({box_.box}, {
      {{150, 400, 0, 320}, selected("key"), then({takeTo(box_.open, boxLocation_), useUp("key")})},
  });
  on({box_.open}, {
      {{100, 400, 40, 260}, takeTo(box_.emptied, boxLocation_, {"range", "bolts"})},
  });
  on({closet_.closet}, {
      {{100, 400, 0, 320}, goTo(closetLocation_)},
  });
  on({closet_.open}, {
      {{100, 400, 50, 320}, takeTo(closet_.emptied, closetLocation_, {"tyre"})},
  });
  on({cupboard_.barred}, {
      {{-50, 300, 100, 320}, selected("range"), then({takeTo(cupboard_.unbarred, cupboardLocation_), useUp("range")})},
  });
  on({cupboard_.unbarred}, {
      {{0, 450, 0, 320}, takeTo(cupboard_.open, cupboardLocation_)},
  });
  on({cupboard_.open}, {
      {{200, 350, 50, 200}, takeTo(cupboard_.emptied, cupboardLocation_, {"bikeKey"})},
  });
  // The tyre goes on with its bolts, and from then on the garage shows the motorcycle repaired.
  on({wheel_.wheel}, {
      {{100, 400, 0, 320}, all({selected("tyre"), selected("bolts")}),
       then({takeTo(wheel_.fitted, wheelLocation_), useUp("tyre"), useUp("bolts"), hide({garage_.garage}), repoint(mainLocation_, garage_.repaired)})},
  });
  // The bolts come out of the briefcase only onto the wheel: the key turns once the tyre is on.
  on({ignition_.ignition}, {
      {{100, 500, 0, 320}, all({selected("bikeKey"), !carried("bolts")}),
       then({takeTo(ignition_.turned, ignitionLocation_), useUp("bikeKey")})},
  });
  on({door_.closed}, {
      {{-50, 150, 80, 220}, showLock(brands_)},
  });
  exitOn(door_.open);

  // The bolts join the tyre's selection; the tyre joins nothing, so it has to come first.
  itemRules({
      {"bolts", joinsWhen, selected("tyre")},
  });

  okButton(brands_, then({swap(door_.closed, door_.open, doorLocation_), pass(brands_)}));

  const std::vector<engine::ObjectPtr> views = {
      garage_.garage, garage_.repaired, cupboard_.barred, cupboard_.unbarred, cupboard_.open,
      cupboard_.emptied, closet_.closet, closet_.open, closet_.emptied, box_.box, box_.open,
      box_.emptied, key_.key, key_.taken, wheel_.wheel, wheel_.fitted, ignition_.ignition,
      ignition_.turned, door_.closed, door_.open};
  // No door rule: the brands lock's OK button opens the door for good.
  hideAllList(views);

  // The wheel fitted and the ignition turned lie beneath their first views.
  put({garage_.garage, garage_.repaired, cupboard_.barred, cupboard_.unbarred, cupboard_.open,
       cupboard_.emptied, closet_.closet, closet_.open, closet_.emptied, box_.box, box_.open,
       box_.emptied, key_.key, key_.taken, wheel_.fitted, wheel_.wheel, ignition_.turned,
       ignition_.ignition, door_.closed, door_.open});
  // clang-format on
  put(brands_);
  put(numPadGroup);
  putNavigationKeys();
}

}  // namespace level7
