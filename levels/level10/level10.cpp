#include "levels/level10/level10.h"

namespace level10 {

room::Effect Level10::only(const room::LockOverlay& lock) {
  std::vector<room::Effect> steps;
  for (const auto* other : {&colours_, &counts_, &word_})
    if (other != &lock) steps.push_back(hide({other->lock->group, other->ok}));
  steps.push_back(showLock(lock));
  return then(std::move(steps));
}

void Level10::build() {
  bedroom_ = level10art::getMainRoom(app);
  zoom_ = level10art::getZoomArt(app);
  curtain_ = level10art::getCurtainArt(app);
  tv_ = level10art::getTvArt(app);
  drawers_ = level10art::getDrawerArt(app);
  door_ = level10art::getDoorArt(app);
  colours_ = level10art::getPuzzle1ForScreen(app);
  counts_ = level10art::getPuzzle2ForScreen(app);
  word_ = level10art::getPuzzle3ForScreen(app);

  mainRoom = bedroom_.bedroom;
  main_ = {bedroom_.bedroom};
  mainRoomLocation(main_);
  firstDrawer_ = {drawers_.firstOpen};
  secondDrawer_ = {drawers_.second};
  secondInside_ = {drawers_.secondOpen};
  tvLocation_ = {tv_.tv};
  doorLocation_ = {door_.closed};
  // Built with the room and never slid in: the door has locks only.
  numPadGroup = room::getNumPad(app, "*", "99");

  // clang-format off
  on({bedroom_.bedroom, bedroom_.withKnob}, {
      {{-50, 20, 80, 220}, goTo(tvLocation_)},
      {{80, 150, 0, 100}, goTo(curtain_.window)},
      {{20, 160, 170, 230}, goTo(zoom_.carpet)},
      {{230, 370, 160, 220}, goTo(zoom_.bed)},
      {{230, 320, 80, 160}, goTo(drawers_.first)},
      {{420, 550, 100, 230}, goTo(secondDrawer_)},
      {{20, 80, 0, 170}, goTo(doorLocation_)},
  });
  // The window, the bed and the first drawer show themselves closed on every visit.
  on({curtain_.window}, {
      {{0, 480, 0, 320}, goTo(curtain_.withoutCurtain)},
  });
  on({zoom_.bed}, {
      {{0, 480, 50, 320}, goTo(zoom_.bedWithoutSheet)},
  });
  on({drawers_.first}, {
      {{0, 480, 40, 200}, goTo(firstDrawer_)},
  });
  on({drawers_.firstOpen}, {
      {{150, 300, 100, 200}, takeTo(drawers_.firstEmptied, firstDrawer_, {"knob"})},
  });
  // The knob fitted changes the bedroom from now on.
  on({drawers_.second}, {
      {{0, 480, 100, 250}, selected("knob"), then({takeTo(drawers_.secondWithKnob, secondDrawer_), useUp("knob"), hide({bedroom_.bedroom}), repoint(main_, bedroom_.withKnob)})},
  });
  on({drawers_.secondWithKnob}, {
      {{0, 480, 100, 250}, goTo(secondInside_)},
  });
  on({drawers_.secondOpen}, {
      {{150, 350, 160, 250}, takeTo(drawers_.secondEmptied, secondInside_, {"remote"})},
  });
  on({tv_.tv}, {
      {{50, 480, 0, 250}, selected("remote"), then({takeTo(tv_.on, tvLocation_), useUp("remote")})},
  });
  // The panel shows the first lock not yet solved, whether or not its OK was tapped, and only
  // that one: a lock left on screen beneath would stay over the open door.
  on({door_.closed}, {
      {{0, 150, 50, 200}, choose({
           {!solved(colours_), only(colours_)},
           {!solved(counts_), only(counts_)},
           {otherwise, only(word_)}})},
  });
  exitOn(door_.open);

  okButton(colours_, pass(colours_, counts_));
  okButton(counts_, pass(counts_, word_));
  okButton(word_, then({swap(door_.closed, door_.open, doorLocation_), pass(word_)}));

  const std::vector<engine::ObjectPtr> views = {
      bedroom_.bedroom,        bedroom_.withKnob,        drawers_.first,      drawers_.firstOpen,
      drawers_.firstEmptied,   drawers_.second,          drawers_.secondWithKnob, drawers_.secondOpen,
      drawers_.secondEmptied,  curtain_.window,          curtain_.withoutCurtain, tv_.tv,
      tv_.on,                  zoom_.carpet,             zoom_.bed,           zoom_.bedWithoutSheet,
      door_.closed,            door_.open};
  // clang-format on
  hideAllList(views);

  put(views);
  put(colours_);
  put(counts_);
  put(word_);
  put(numPadGroup);
  putNavigationKeys();
}

}  // namespace level10
