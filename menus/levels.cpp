/*
 * Rebuilds the whole screen at each showing, then turns a touch on a level button into a scene
 * change. The first pack starts behind the loading screen after a wait, the second at once; both
 * check `starting_`, so one start gets through per showing. hideAfter cancels a wait still running
 * and clears the flags.
 */
#include "menus/levels.h"

#include "menus/artassets.h"
#include "room/room.h"

namespace menus {

void Levels::showBefore() {
  auto& g = app_.globals;
  // Built afresh so that a level opened since the last visit loses its padlock.
  view().clear();
  starting_ = waiting_ = false;
  auto background = getBackground(app_, "assets/Level_Background.jpg");
  auto panel = std::make_shared<engine::ScrollView>(400, 300, 400, 500);
  panel->name = "levelPanel";
  panel->x = 80;
  panel->y = 10;
  auto back = getBackIcon(app_, 50, g._hH, [this] { app_.scenes().gotoScene("menu"); });
  auto pack1 = getPack1LevelButtons(app_, [this](int level) { startFirstPack(level); });
  auto pack2 = getPack2LevelButtons(app_, [this](int level) { startSecondPack(level); });
  // Once a level is starting the buttons take clicks and do nothing: no hand shows over them.
  for (const auto& pack : {pack1, pack2})
    for (const auto& button : pack->children())
      if (button->onTouch)
        button->reach = [this](float, float) {
          return starting_ ? engine::Reach::Taken : engine::Reach::Acts;
        };
  panel->insert(pack1);
  panel->insert(pack2);
  view().insert(background);
  view().insert(panel);
  view().insert(back);
}

void Levels::showAfter() { app_.globals.solved.clearAll(); }

void Levels::hideAfter() {
  app_.stash.cancelAllTransitions();
  app_.stash.cancelAllTimers();
  // Once the timer has fired, the loading screen is left up for the new scene to take down;
  // `waiting_` still set means the player left early.
  if (waiting_) app_.globals.loadingScreen->visible = false;
  starting_ = waiting_ = false;
}

bool Levels::key(const engine::KeyEvent& event) {
  if (event.name != "escape") return false;
  // Press and release are both taken, but the press alone changes scene.
  if (event.down) app_.scenes().gotoScene("menu");
  return true;
}

void Levels::startFirstPack(int level) {
  if (starting_) return;
  starting_ = waiting_ = true;
  app_.globals.loadingScreen->visible = true;
  app_.globals.levelInPlay = level;
  shell::App& app = app_;
  // The timer holds `this`; the cancelling in hideAfter keeps it from firing after the player has
  // gone elsewhere.
  app_.stash.registerTimer("WTA", app_.engine.clock.after(500, [this, &app, level] {
    waiting_ = false;
    app.scenes().gotoScene("level" + std::to_string(level));
  }));
  // The room's pictures are decoded during the wait; its scene is made when the wait ends.
  app_.engine.prefetchPictures(room::roomPictures(app_, level));
}

void Levels::startSecondPack(int level) {
  if (starting_) return;
  starting_ = true;
  app_.globals.levelInPlay = level;
  app_.scenes().gotoScene("level" + std::to_string(level));
}

}  // namespace menus
