#include "levels/level8/level8.h"

namespace level8 {

using room::Counter;

void Level8::build() {
  mainRoom = level8art::getMainRoom(app);
  zoom_ = level8art::getZoomArt(app);
  locker_ = level8art::getLockerArt(app);
  chair_ = level8art::getChairArt(app);
  sofa_ = level8art::getSofaArt(app);
  door_ = level8art::getDoorArt(app);
  lockerLock_ = level8art::getPuzzle1ForScreen(app);
  cityAndState_ = level8art::getPuzzle2ForScreen(app);
  chairDigits_ = level8art::getPuzzle3ForScreen(app);

  lockerLocation_ = {locker_.closed};
  chairLocation_ = {chair_.chair};
  boxLocation_ = {sofa_.closedBox};
  doorLocation_ = {door_.closed};
  // Counted once, here: after the clear key the code still opens the door, but not for good.
  numPadGroup = room::getNumPadFor(app, "99", door_.open);

  // The paper's close-up has no table: it closes on a touch, and the touch stops there.
  const auto& paperCloseUp = bag().closeUp("paper");

  // clang-format off
  on({mainRoom}, {
      // The lock screen shows its lock, as the player left it, with its OK button, until the
      // locker has been opened; then it has nothing more to show and takes the touch silently.
      silently({{30, 80, 50, 130}, choose({
           {!raised(lockerOpened_), then({touchSound(), goTo(locker_.screen), showLock(lockerLock_)})}})}),
      {{80, 200, 0, 160}, goTo(lockerLocation_)},
      {{-50, 80, 130, 250}, goTo(sofa_.sofa)},
      {{80, 200, 180, 280}, goTo(zoom_.computerScreen)},
      {{200, 280, 130, 230}, goTo(chairLocation_)},
      {{250, 400, 0, 60}, goTo(zoom_.map)},
      {{350, 500, 30, 250}, goTo(doorLocation_)},
  });
  on({sofa_.sofa}, {
      {{150, 500, 0, 250}, goTo(sofa_.withoutCushion)},
  });
  on({sofa_.withoutCushion}, {
      {{200, 400, 50, 220}, goTo(boxLocation_)},
  });
  on({sofa_.closedBox}, {
      {{100, 400, 0, 320}, selected("key"), then({takeTo(sofa_.openBox, boxLocation_), useUp("key")})},
  });
  on({sofa_.openBox}, {
      {{100, 400, 50, 250}, takeTo(sofa_.emptiedBox, boxLocation_, {"paper"})},
  });
  on({locker_.withKey}, {
      {{100, 350, 50, 250}, takeTo(locker_.emptied, lockerLocation_, {"key", "spray"})},
  });
  on({chair_.chair}, {
      {{0, 480, 0, 320}, selected("spray"), then({takeTo(chair_.sprayed, chairLocation_), useUp("spray")})},
  });
  // The closed door stays beneath its locks and its keypad. Once the city and state are right the
  // panel shows the digit lock, OK pressed or not.
  on({door_.closed}, {
      {{0, 150, 50, 200}, choose({
           {solved(cityAndState_), showLock(chairDigits_)},
           {otherwise, showLock(cityAndState_)}})},
      {{330, 410, 50, 150}, slideKeypadIn()},
  });
  exitOn(door_.open);

  // The open locker is drawn above the lock screen, which stays beneath it.
  okButton(lockerLock_, then({repoint(lockerLocation_, locker_.withKey), show({locker_.withKey}),
                              pass(lockerLock_), raise(lockerOpened_)}));
  okButton(cityAndState_, pass(cityAndState_, chairDigits_));
  okButton(chairDigits_, then({swap(door_.closed, door_.open, doorLocation_), pass(chairDigits_)}));

  // In stacking order.
  const std::vector<engine::ObjectPtr> views = {
      mainRoom, locker_.screen, locker_.closed, locker_.withKey, locker_.emptied,
      chair_.chair, chair_.sprayed, zoom_.computerScreen, zoom_.map,
      sofa_.sofa, sofa_.withoutCushion, sofa_.closedBox, sofa_.openBox, sofa_.emptiedBox,
      door_.closed, door_.open};
  // clang-format on
  std::vector<engine::ObjectPtr> members = views;
  members.push_back(paperCloseUp);
  // A door once opened through the keypad shows open whenever the player comes back to it.
  hideAllList(members, {{counted(Counter::check), repoint(doorLocation_, door_.open)}});

  put(views);
  put(lockerLock_);
  put(cityAndState_);
  put(chairDigits_);
  put(numPadGroup);
  put(paperCloseUp);
  putNavigationKeys();
}

}  // namespace level8
