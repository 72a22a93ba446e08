#include "levels/level9/level9.h"

namespace level9 {

using room::Counter;

namespace {

// The close-ups take touches left of the briefcase's column.
constexpr room::Hotspot kZoomArea{0, 450, 0, 320};

}  // namespace

void Level9::build() {
  mainRoom = level9art::getMainRoom(app);
  zoom_ = level9art::getZoomArt(app);
  cabinet_ = level9art::getCabinetArt(app);
  oven_ = level9art::getOvenArt(app);
  dishwasher_ = level9art::getDishwasherArt(app);
  door_ = level9art::getDoorArt(app);
  countries_ = level9art::getPuzzle1ForScreen(app);

  cabinet1_ = {cabinet_.open1};
  cabinet2_ = {cabinet_.open2};
  cabinet3_ = {cabinet_.open3};
  ovenLocation_ = {oven_.withCake};
  doorLocation_ = {door_.closed};
  // Never slid in: the dishwasher and the door each bring a fresh keypad at every tap. It still
  // sets puzzle1, so a first right code on the door's keypad opens the dishwasher as well.
  numPadGroup = room::getNumPadFor(app, "97", dishwasher_.open);

  const auto cakeZoom = bag().closeUpNamed("cakeZoom");
  const auto cakeMinusBoxZoom = bag().closeUpNamed("cakeMinusBoxZoom");
  const auto boxZoom = bag().closeUpNamed("boxZoom");
  const auto boxOpenZoom = bag().closeUpNamed("boxOpenZoom");

  // clang-format off
  on({mainRoom}, {
      {{-50, 50, 0, 110}, goTo(zoom_.schnitzel1)},
      {{200, 260, 0, 70}, goTo(zoom_.schnitzel2)},
      {{260, 350, 0, 75}, goTo(zoom_.burger)},
      {{50, 200, 0, 70}, goTo(cabinet_.cabinet)},
      {{200, 300, 75, 150}, goTo(dishwasher_.closed)},
      {{40, 140, 80, 150}, goTo(oven_.oven)},
      {{400, 550, 20, 200}, goTo(doorLocation_)},
  });
  on({cabinet_.cabinet}, {
      {{50, 200, 0, 220}, goTo(cabinet1_)},
      {{200, 350, 0, 220}, goTo(cabinet2_)},
      {{350, 500, 0, 220}, goTo(cabinet3_)},
  });
  on({cabinet_.open1}, {
      silently({{150, 350, 100, 300}, takeTo(cabinet_.emptied1, cabinet1_, {"glove"})}),
  });
  on({cabinet_.open2}, {
      {{150, 300, 80, 220}, takeTo(cabinet_.emptied2, cabinet2_, {"key"})},
  });
  on({cabinet_.open3}, {
      {{150, 350, 80, 220}, takeTo(cabinet_.emptied3, cabinet3_, {"knife"})},
  });
  on({oven_.oven}, {
      {{0, 450, 0, 320}, goTo(ovenLocation_)},
  });
  on({oven_.withCake}, {
      {{150, 350, 70, 270}, selected("glove"), then({takeTo(oven_.emptied, ovenLocation_, {"cake"}), useUp("glove")})},
  });
  // The dishwasher remembers its code only through `check`: until then every tap brings a fresh
  // keypad, so what was typed before is gone.
  on({dishwasher_.closed}, {
      {{50, 400, 0, 320}, choose({
           {counted(Counter::check), goTo(dishwasher_.open)},
           {otherwise, then({countIn(Counter::check), freshKeypad("97", dishwasher_.open)})}})},
  });
  // The door's panel: a fresh keypad until its code has raised `check2`, then the lock, silently.
  on({door_.closed}, {
      silently({{50, 180, 50, 200}, choose({
           {counted(Counter::check2), showLock(countries_)},
           {otherwise, then({touchSound(), countIn(Counter::check2), freshKeypad("47", door_.closed)})}})}),
  });
  exitOn(door_.open);

  // Each close-up has its own table; a touch right of it, on the briefcase's column, does nothing.
  on({cakeZoom}, {
      {kZoomArea, then({hide({cakeZoom}), show({cakeMinusBoxZoom}), pickUp("cakeMinusBox"), useUp("cakePlusBox"), pickUp("box")})},
  });
  on({boxZoom}, {
      {kZoomArea, choose({
           {selected("key"), then({hide({boxZoom}), show({boxOpenZoom}), useUp("box"), pickUp("boxOpen"), useUp("key")})}})},
  });
  on({boxOpenZoom}, {
      {kZoomArea, hide({boxOpenZoom})},
  });
  on({cakeMinusBoxZoom}, {
      {kZoomArea, hide({cakeMinusBoxZoom})},
  });

  // The knife cuts the cake and the key opens the box in the briefcase, once they are ready.
  itemRules({
      {"cake", onSelect, raised(knifeReady_), then({useUp("cake"), pickUp("cakePlusBox"), useUp("knife")})},
      // Opened at once, the box shows itself open: a closed box's close-up could not be left.
      {"box", onSelect, raised(keyReady_), then({useUp("box"), useUp("key"), pickUp("boxOpen"), hide({boxZoom}), show({boxOpenZoom})})},
      {"key", onSelect, raise(keyReady_)},
      {"key", onDeselect, lower(keyReady_)},
      {"knife", onSelect, raise(knifeReady_)},
      {"knife", onDeselect, lower(knifeReady_)},
  });

  okButton(countries_, then({pass(countries_), swap(door_.closed, door_.open, doorLocation_)}));

  const std::vector<engine::ObjectPtr> views = {
      mainRoom,           zoom_.schnitzel1,  zoom_.schnitzel2,  zoom_.burger,
      cabinet_.cabinet,   cabinet_.open1,    cabinet_.emptied1, cabinet_.open2,
      cabinet_.emptied2,  cabinet_.open3,    cabinet_.emptied3, oven_.oven,
      oven_.withCake,     oven_.emptied,     dishwasher_.closed, dishwasher_.open,
      door_.closed,       door_.open};
  const std::vector<engine::ObjectPtr> closeUps = {cakeZoom, cakeMinusBoxZoom, boxZoom, boxOpenZoom};
  // clang-format on
  std::vector<engine::ObjectPtr> members = views;
  members.insert(members.end(), closeUps.begin(), closeUps.end());
  hideAllList(members);

  put(views);
  put(closeUps);
  put(countries_);
  put(numPadGroup);
  putNavigationKeys();
}

}  // namespace level9
