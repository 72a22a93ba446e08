#include "levels/level6/level6.h"

namespace level6 {

void Level6::build() {
  mainRoom = level6art::getMainRoom(app);
  zoom_ = level6art::getZoomArt(app);
  locker_ = level6art::getLockerArt(app);
  dartboard_ = level6art::getDartboardArt(app);
  door_ = level6art::getDoorArt(app);
  sports_ = level6art::getPuzzle1ForScreen(app);
  kingsAndCheckers_ = level6art::getPuzzle2ForScreen(app);
  bullsEye_ = level6art::getPuzzle3ForScreen(app);

  lockerLocation_ = {locker_.locker};
  dartboardLocation_ = {dartboard_.board};
  doorLocation_ = {door_.closed};
  // Built as every room builds one, but nothing here slides it in: the door has no keypad.
  numPadGroup = room::getNumPadFor(app, "99", door_.open);

  // The paper's close-up has no table: it closes on a touch, and the touch stops there.
  const auto& paperCloseUp = bag().closeUp("paper");

  // clang-format off
  on({mainRoom}, {
      {{0, 100, 50, 220}, goTo(lockerLocation_)},
      {{200, 270, 150, 220}, goTo(zoom_.checkersBoard)},
      {{270, 350, 170, 230}, goTo(zoom_.chessBoard)},
      {{100, 140, 0, 100}, goTo(dartboardLocation_)},
      {{140, 200, 0, 100}, goTo(zoom_.sprinterPoster)},
      {{220, 300, 0, 100}, goTo(zoom_.boxerPoster)},
      {{350, 480, 50, 200}, goTo(doorLocation_)},
  });
  // Solved or not, every touch on the locker shows its lock again, as the player left it.
  on({locker_.locker}, {
      {{120, 420, 0, 250}, showLock(sports_)},
  });
  on({locker_.open}, {
      {{100, 350, 50, 300}, takeTo(locker_.emptied, lockerLocation_, {"darts", "paper"})},
  });
  // The darts are thrown once: the board with darts has no hotspot.
  on({dartboard_.board}, {
      {{100, 400, 0, 320}, selected("darts"), then({takeTo(dartboard_.withDarts, dartboardLocation_), useUp("darts")})},
  });
  // Once the first lock holds 1 and 6, the door shows the second in its place, OK pressed or not,
  // so that no passed lock is left over the open door.
  on({door_.closed}, {
      {{0, 200, 50, 200}, choose({
           {solved(kingsAndCheckers_), pass(kingsAndCheckers_, bullsEye_)},
           {otherwise, showLock(kingsAndCheckers_)}})},
  });
  exitOn(door_.open);

  okButton(sports_, then({pass(sports_), swap(locker_.locker, locker_.open, lockerLocation_)}));
  okButton(kingsAndCheckers_, pass(kingsAndCheckers_, bullsEye_));
  okButton(bullsEye_, then({pass(bullsEye_), swap(door_.closed, door_.open, doorLocation_)}));

  // No door rule: the bull's-eye lock's OK button opens the door for good.
  hideAllList({
      mainRoom, zoom_.checkersBoard, zoom_.chessBoard, zoom_.sprinterPoster, zoom_.boxerPoster,
      locker_.locker, locker_.open, locker_.emptied, dartboard_.board, dartboard_.withDarts,
      door_.closed, door_.open, paperCloseUp});

  // The board with darts lies beneath the bare board; the boxer's poster beneath the sprinter's.
  put({mainRoom, zoom_.checkersBoard, zoom_.chessBoard, zoom_.boxerPoster, zoom_.sprinterPoster,
       locker_.locker, locker_.open, locker_.emptied, dartboard_.withDarts, dartboard_.board,
       door_.closed, door_.open});
  // clang-format on
  put(sports_);
  put(kingsAndCheckers_);
  put(bullsEye_);
  put(paperCloseUp);
  put(numPadGroup);
  putNavigationKeys();
}

}  // namespace level6
