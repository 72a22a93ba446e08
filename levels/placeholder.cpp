/*
 * Puts up a plain picture with the level's title, and a home key that takes touches from showAfter
 * until hideAfter. showBefore must run first, since it makes the key that the other two use.
 */
#include "levels/placeholder.h"

#include "room/room.h"

namespace levels {

void Placeholder::showBefore() {
  auto& g = app_.globals;
  view().insert(room::getView(app_, "assets/Level_Background.jpg", true));
  auto title =
      std::make_shared<engine::Text>("Level " + std::to_string(level_), engine::Font::Bold, 40);
  title->x = g._hW;
  title->y = g._hH - 10;
  view().insert(title);
  auto note =
      std::make_shared<engine::Text>("This room is still being built", engine::Font::Regular, 16);
  note->x = g._hW;
  note->y = g._hH + 30;
  view().insert(note);
  homeKey_ = app_.engine.newPicture("assets/homeicon.png", 57, 57);
  homeKey_->name = "homeKey";
  // Centred at 28, the 57-wide key has its left and top edges at the visible screen's corner, not
  // the content area's.
  homeKey_->x = 28 + app_.originX();
  homeKey_->y = 28 + app_.originY();
  view().insert(homeKey_);
}

void Placeholder::showAfter() {
  app_.scenes().removeHidden();
  app_.globals.loadingScreen->visible = false;
  homeKey_->onTouch = [this](const engine::Touch& t) {
    if (t.phase == engine::Phase::Ended) askForMenu();
    return true;
  };
}

void Placeholder::hideAfter() {
  homeKey_->onTouch = nullptr;
  app_.stash.cancelAllTransitions();
  app_.stash.cancelAllTimers();
}

void Placeholder::askForMenu() {
  app_.sfx.playTouchSound();
  room::askForMainMenu(app_);
}

}  // namespace levels
