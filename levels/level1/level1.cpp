#include "levels/level1/level1.h"

namespace level1 {

using room::always;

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

  numPadGroup = room::getNumPad(app, "*", "99");
  g.exitPicture = door_.open;
  g.puzzle1 = true;

  const auto& symbolLock = symbols_.lock->group;
  const auto& letterLock = letters_.lock->group;
  const auto& code = letters_.code;
  // The screen shows how far the player got: the code, the letter lock or the symbol lock.
  auto screenShowsProgress = [this, symbolLock, letterLock, code] {
    if (solved("level01puzzle2Completed"))
      code->visible = true;
    else if (solved("level01puzzle1Completed"))
      show({letterLock, letters_.ok})();
    else
      show({symbolLock, symbols_.ok})();
  };

  // clang-format off
  on({mainRoom}, {
      {{0, 120, 120, 250}, always, then({goTo(screen_), screenShowsProgress})},
      {{120, 200, 170, 280}, always, goTo(drawers_.drawers)},
      {{200, 420, 120, 300}, always, goTo(doorLocation_)},
      {{420, 480, 50, 300}, always, goTo(bookcaseLocation_)},
      {{300, 400, 60, 120}, always, goTo(brick_.brick)},
  });
  on({drawers_.drawers}, {
      {{80, 380, 70, 170}, always, goTo(drawer1_)},
      {{100, 350, 170, 250}, always, goTo(drawer2_)},
  });
  on({drawers_.drawer1Full}, {
      {{150, 270, 50, 200}, always,
       then({goTo(drawers_.drawer1Empty), repoint(drawer1_, drawers_.drawer1Empty), pickUp("map1")})},
  });
  on({drawers_.drawer2Full}, {
      {{180, 280, 150, 250}, always,
       then({goTo(drawers_.drawer2Empty), repoint(drawer2_, drawers_.drawer2Empty), pickUp("map2")})},
  });
  on({drawers_.drawer1Empty, drawers_.drawer2Empty}, {
      {{50, 400, 50, 300}, always,
       then({hide({drawers_.drawer1Empty, drawers_.drawer2Empty}), show({drawers_.drawers})})},
  });
  on({brick_.brick}, {
      {{100, 400, 100, 250}, always, goTo(brickHole_)},
  });
  on({brick_.holeFull}, {
      {{170, 320, 150, 250}, always,
       then({goTo(brick_.holeEmpty), repoint(brickHole_, brick_.holeEmpty), pickUp("paper")})},
  });
  // Only its own handler: a map must not come out of the bookcase.
  on({bookcase_.bookcase}, {
      {{250, 300, 150, 250}, always,
       then({goTo(bookcase_.withoutBook), repoint(bookcaseLocation_, bookcase_.withoutBook),
             pickUp("book")})},
  });
  on({door_.closed}, {
      {{0, 150, 0, 200}, always, goTo(poster_)},
      // The closed door stays visible beneath the keypad.
      {{330, 410, 50, 150}, always, slideKeypadIn()},
  });
  exitOn(door_.open);

  okButton(symbols_.ok, *symbols_.lock, then({show({letterLock, letters_.ok}), hide({symbolLock, symbols_.ok})}));
  okButton(letters_.ok, *letters_.lock, then({show({code}), hide({letterLock, letters_.ok})}));

  const std::vector<engine::ObjectPtr> views = {
      mainRoom,           poster_,           screen_,           drawers_.drawers,
      drawers_.drawer1Full, drawers_.drawer1Empty, drawers_.drawer2Full, drawers_.drawer2Empty,
      brick_.brick,       brick_.holeFull,   brick_.holeEmpty,  bookcase_.bookcase,
      bookcase_.withoutBook, door_.closed,   door_.open};
  // clang-format on
  std::vector<engine::ObjectPtr> members = views;
  members.insert(members.end(), {symbolLock, symbols_.ok, letterLock, letters_.ok, code});
  hideAllList(members);

  for (const auto& element : members) put(element);
  put(numPadGroup);
  for (const char* item : {"paper", "book", "map1", "map2"}) put(bag().closeUp(item));
  putNavigationKeys();
}

// A door once opened through the keypad shows open whenever the player comes back to it.
void Level1::afterHideAll() {
  if (g.check > 0) doorLocation_.view = door_.open;
}

}  // namespace level1
