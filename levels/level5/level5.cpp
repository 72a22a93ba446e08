#include "levels/level5/level5.h"

namespace level5 {

using room::Counter;

void Level5::build() {
  mainRoom = level5art::getMainRoom(app);
  zoom_ = level5art::getZoomArt(app);
  sofa_ = level5art::getSofaArt(app);
  glue_ = level5art::getGlueArt(app);
  rug_ = level5art::getRugArt(app);
  trolley_ = level5art::getTrolleyArt(app);
  curtain_ = level5art::getCurtainArt(app);
  door_ = level5art::getDoorArt(app);
  lionBird_ = level5art::getPuzzle1ForScreen(app);
  continents_ = level5art::getPuzzle2ForScreen(app);

  thirdPillow_ = {sofa_.thirdPillow};
  gluePlace_ = {glue_.glue};
  keyPlace_ = {rug_.key};
  trolleyLocation_ = {trolley_.trolley};
  // The door always shows closed: only the continents lock's OK shows it open.
  doorLocation_ = {door_.closed};
  // The right code shows the closed door again: it only hides the keypad and counts.
  numPadGroup = room::getNumPadFor(app, "2887", door_.closed);

  const room::Effect joinHandle =
      then({useUp("glue"), useUp("firstPiece"), useUp("secondPiece"), pickUp("handle")});

  // clang-format off
  on({mainRoom}, {
      {{-50, 50, 0, 150}, goTo(curtain_.curtain)},
      {{70, 175, 120, 200}, goTo(rug_.rug)},
      {{130, 230, 0, 80}, goTo(zoom_.tv)},
      {{130, 230, 80, 150}, goTo(trolleyLocation_)},
      {{230, 380, 70, 180}, goTo(sofa_.sofa)},
      {{380, 450, 80, 200}, goTo(zoom_.fan)},
      {{450, 550, 100, 250}, goTo(glue_.sideSofa)},
      {{50, 130, 0, 120}, goTo(doorLocation_)},
  });
  on({curtain_.curtain}, {
      {{0, 400, 0, 320}, goTo(curtain_.drawnAside)},
  });
  // Only with the remote; once the lock is solved the TV shows the code and the map, silently.
  on({zoom_.tv}, {
      silently({{0, 400, 0, 320}, selected("remote"), choose({
           {!solved(lionBird_), then({touchSound(), showLock(lionBird_)})},
           {otherwise, show({lionBird_.label, zoom_.worldMap})}})}),
  });
  on({sofa_.sofa}, {
      {{0, 150, 100, 300}, goTo(sofa_.firstPillow)},
      {{150, 300, 100, 300}, goTo(sofa_.secondPillow)},
      {{300, 450, 100, 300}, goTo(thirdPillow_)},
  });
  on({sofa_.firstPillow}, {
      {{370, 500, 0, 320}, goTo(sofa_.secondPillow)},
  });
  on({sofa_.secondPillow}, {
      {{-50, 120, 0, 320}, goTo(sofa_.firstPillow)},
      {{370, 500, 0, 320}, goTo(thirdPillow_)},
  });
  on({sofa_.thirdPillow}, {
      {{-50, 120, 0, 320}, goTo(sofa_.secondPillow)},
      {{150, 300, 130, 250}, takeTo(sofa_.thirdPillowEmptied, thirdPillow_, {"firstPiece", "secondPiece"})},
  });
  on({sofa_.thirdPillowEmptied}, {
      {{-50, 120, 0, 320}, goTo(sofa_.secondPillow)},
  });
  on({glue_.sideSofa}, {
      {{50, 200, 0, 150}, goTo(gluePlace_)},
  });
  on({glue_.glue}, {
      {{100, 350, 70, 250}, takeTo(glue_.glueTaken, gluePlace_, {"glue"})},
  });
  on({rug_.rug}, {
      {{0, 450, 0, 320}, goTo(keyPlace_)},
  });
  on({rug_.key}, {
      {{200, 340, 70, 220}, takeTo(rug_.keyTaken, keyPlace_, {"key"})},
  });
  on({trolley_.trolley}, {
      {{180, 350, 100, 300}, selected("handle"), then({takeTo(trolley_.handleFitted, trolleyLocation_), useUp("handle")})},
  });
  on({trolley_.handleFitted}, {
      {{180, 350, 150, 320}, selected("key"), then({takeTo(trolley_.open, trolleyLocation_), useUp("key")})},
  });
  on({trolley_.open}, {
      {{180, 350, 150, 320}, takeTo(trolley_.remoteTaken, trolleyLocation_, {"remote"})},
  });
  // Once the code is in, the same hotspot opens the continents lock, silently; until then each
  // slide counts the code again, so a keypad once cleared still counts.
  on({door_.closed}, {
      silently({{0, 180, 50, 200}, choose({
           {counted(Counter::check), showLock(continents_)},
           {otherwise, then({touchSound(), countIn(Counter::check), slideKeypadIn()})}})}),
  });
  exitOn(door_.open);

  // The glue first, then the two pieces in either order: the three become the handle. The pieces
  // keep the glue selected; the used three stay selected, hidden, until the next deselect-all.
  itemRules({
      {"firstPiece", joinsWhen, selected("glue")},
      {"firstPiece", onSelect, all({selected("glue"), selected("secondPiece")}), joinHandle},
      {"secondPiece", joinsWhen, selected("glue")},
      {"secondPiece", onSelect, all({selected("glue"), selected("firstPiece")}), joinHandle},
  });

  okButton(lionBird_, then({pass(lionBird_), show({zoom_.worldMap})}));
  okButton(continents_, then({pass(continents_), hide({door_.closed}), show({door_.open})}));

  hideAllList({
      mainRoom,          zoom_.fan,         zoom_.tv,           zoom_.worldMap,
      sofa_.sofa,        sofa_.firstPillow, sofa_.secondPillow, sofa_.thirdPillow,
      sofa_.thirdPillowEmptied, glue_.sideSofa, glue_.glue,     glue_.glueTaken,
      rug_.rug,          rug_.key,          rug_.keyTaken,      curtain_.curtain,
      curtain_.drawnAside, trolley_.trolley, trolley_.handleFitted, trolley_.open,
      trolley_.remoteTaken, door_.closed,   door_.open});

  put({mainRoom,           zoom_.fan,          zoom_.tv,           sofa_.sofa,
       sofa_.firstPillow,  sofa_.secondPillow, sofa_.thirdPillow,  sofa_.thirdPillowEmptied,
       glue_.sideSofa,     glue_.glue,         glue_.glueTaken,    rug_.rug,
       rug_.key,           rug_.keyTaken,      curtain_.curtain,   curtain_.drawnAside,
       trolley_.trolley,   trolley_.handleFitted, trolley_.open,   trolley_.remoteTaken,
       zoom_.worldMap,     door_.closed,       door_.open});
  // clang-format on
  put({lionBird_.lock->group, lionBird_.ok});
  put(continents_);
  put(lionBird_.label);
  put(numPadGroup);
  putNavigationKeys();
}

}  // namespace level5
