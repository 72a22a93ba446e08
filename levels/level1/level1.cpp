#include "levels/level1/level1.h"

namespace level1 {

using room::Counter;

void Level1::build() {
  mainRoom = level1art::getMainRoom(app);
  poster_ = level1art::getPosterView(app);
  screen_ = level1art::getScreenView(app);
  drawers_ = level1art::getDrawerArt(app);
  brick_ = level1art::getBrickArt(app);
  bookcase_ = level1art::getBookcaseArt(app);
  door_ = level1art::getDoorArt(app);
  symbols_ = level1art::getPuzzle1ForScreen(app);
  letters_ = level1art::getPuzzle2ForScreen(app);

  drawer1_ = {drawers_.drawer1Full};
  drawer2_ = {drawers_.drawer2Full};
  brickHole_ = {brick_.holeFull};
  bookcaseLocation_ = {bookcase_.bookcase};
  doorLocation_ = {door_.closed};
  numPadGroup = room::getNumPadFor(app, "99", door_.open);

  // clang-format off
  on({mainRoom}, {
      // The screen shows how far the player got: the code, the letter lock or the symbol lock.
      {{0, 120, 120, 250}, then({goTo(screen_), choose({
           {solved(letters_), show({letters_.label})},
           {solved(symbols_), showLock(letters_)},
           {otherwise, showLock(symbols_)}})})},
      {{120, 200, 170, 280}, goTo(drawers_.drawers)},
      {{200, 420, 120, 300}, goTo(doorLocation_)},
      {{420, 480, 50, 300}, goTo(bookcaseLocation_)},
      {{300, 400, 60, 120}, goTo(brick_.brick)},
  });
  on({drawers_.drawers}, {
      {{80, 380, 70, 170}, goTo(drawer1_)},
      {{100, 350, 170, 250}, goTo(drawer2_)},
  });
  on({drawers_.drawer1Full}, {
      {{150, 270, 50, 200}, takeTo(drawers_.drawer1Empty, drawer1_, {"map1"})},
  });
  on({drawers_.drawer2Full}, {
      {{180, 280, 150, 250}, takeTo(drawers_.drawer2Empty, drawer2_, {"map2"})},
  });
  on({drawers_.drawer1Empty, drawers_.drawer2Empty}, {
      {{50, 400, 50, 300}, then({hide({drawers_.drawer1Empty, drawers_.drawer2Empty}), show({drawers_.drawers})})},
  });
  on({brick_.brick}, {
      {{100, 400, 100, 250}, goTo(brickHole_)},
  });
  on({brick_.holeFull}, {
      {{170, 320, 150, 250}, takeTo(brick_.holeEmpty, brickHole_, {"paper"})},
  });
  // Only its own handler: a map must not come out of the bookcase.
  on({bookcase_.bookcase}, {
      {{250, 300, 150, 250}, takeTo(bookcase_.withoutBook, bookcaseLocation_, {"book"})},
  });
  on({door_.closed}, {
      {{0, 150, 0, 200}, goTo(poster_)},
      // The closed door stays visible beneath the keypad; each slide counts the code again, so a
      // keypad once cleared still opens the door for good.
      {{330, 410, 50, 150}, then({countIn(Counter::check), slideKeypadIn()})},
  });
  exitOn(door_.open);

  okButton(symbols_, pass(symbols_, letters_));
  okButton(letters_, pass(letters_));

  const std::vector<engine::ObjectPtr> views = {
      mainRoom, poster_, screen_, drawers_.drawers,
      drawers_.drawer1Full, drawers_.drawer1Empty, drawers_.drawer2Full, drawers_.drawer2Empty,
      brick_.brick, brick_.holeFull, brick_.holeEmpty, bookcase_.bookcase,
      bookcase_.withoutBook, door_.closed, door_.open};
  // A door once opened through the keypad shows open whenever the player comes back to it.
  hideAllList(views, {{counted(Counter::check), repoint(doorLocation_, door_.open)}});
  // clang-format on

  put(views);
  put(symbols_);
  put(letters_);
  put(numPadGroup);
  for (const char* item : {"paper", "book", "map1", "map2"}) put(bag().closeUp(item));
  putNavigationKeys();
}

}  // namespace level1
