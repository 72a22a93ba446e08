/*
 * Builds pictures, sets their touch handlers and hands them back for the menu scenes to insert. A
 * level button reports its number through the function it was given, so how a level starts is left
 * to the caller. The sound icon's handler works on the app's settings and sound directly, through
 * a reference, so the app must outlive the icon.
 */
#include "menus/artassets.h"

namespace menus {

namespace {

std::shared_ptr<engine::Picture> pictureAt(shell::App& app, const std::string& file, float w,
                                           float h, float x, float y) {
  auto p = app.engine.newPicture(file, w, h);
  p->x = x;
  p->y = y;
  return p;
}

// A level button acts as soon as a touch begins on it; the rest of the touch may drag the panel.
void attachLevelHandler(engine::Picture& button, int level, const LevelButtonHandler& onTouch) {
  // The number and the function are copied in, since the handler runs long after this call's
  // references have ended.
  button.onTouch = [level, onTouch](const engine::Touch& t) {
    if (t.phase != engine::Phase::Began) return false;
    onTouch(level);
    return true;
  };
}

std::shared_ptr<engine::Picture> openLevelButton(shell::App& app, int level, float x, float y,
                                                 const LevelButtonHandler& onTouch) {
  auto b = pictureAt(app, "assets/" + std::to_string(level) + ".png", 57, 57, x, y);
  b->name = "level" + std::to_string(level);
  attachLevelHandler(*b, level, onTouch);
  return b;
}

}  // namespace

std::shared_ptr<engine::Picture> getBackground(shell::App& app, const std::string& file) {
  return pictureAt(app, file, 568, 384, app.globals._hW, app.globals._hH);
}

std::shared_ptr<engine::Picture> getSoundIcon(shell::App& app, float x, float y) {
  auto icon = pictureAt(app, "assets/soundicon.png", 57, 57, x, y);
  icon->name = "soundIcon";
  icon->alpha = app.settings.record.soundOn ? 1.f : 0.3f;
  // A raw pointer, because a shared one held by the icon's own handler would form a cycle and keep
  // the icon alive for good.
  engine::Picture* self = icon.get();
  icon->onTouch = [&app, self](const engine::Touch& t) {
    if (t.phase != engine::Phase::Ended) return true;
    auto& s = app.settings.record;
    if (s.soundOn) {
      s.soundOn = false;
      self->alpha = 0.3f;
      app.sfx.stopBackgroundMusic();
      app.settings.save();
    } else {
      s.soundOn = true;
      self->alpha = 1;
      app.settings.save();
      app.sfx.playBackgroundMusic();
    }
    return true;
  };
  return icon;
}

engine::GroupPtr getPack1LevelButtons(shell::App& app, const LevelButtonHandler& onTouch) {
  auto group = std::make_shared<engine::Group>();
  for (int k = 1; k <= 8; ++k) {
    // Four to a row, 65 apart: level 6 gives column 1 and row 1, so it stands at (165, 180).
    const float x = 100 + 65 * ((k - 1) % 4);
    const float y = 115 + 65 * ((k - 1) / 4);
    // Entries count from 0, so level 1 reads entry 0 and eight entries are needed. The state is
    // read here once: a level opened later shows when the buttons are next built.
    if (app.settings.record.levelData[k - 1].open) {
      group->insert(openLevelButton(app, k, x, y, onTouch));
    } else {
      auto locked = pictureAt(app, "assets/lock_button.png", 57, 57, x, y);
      locked->alpha = 0.5f;
      group->insert(locked);
    }
  }
  return group;
}

engine::GroupPtr getPack2LevelButtons(shell::App& app, const LevelButtonHandler& onTouch) {
  auto group = std::make_shared<engine::Group>();
  // These continue the first pack's grid as its third row: 245 is 115 + 2 * 65, and the two stand
  // 65 apart.
  group->insert(openLevelButton(app, 9, 166, 245, onTouch));
  group->insert(openLevelButton(app, 10, 231, 245, onTouch));
  return group;
}

std::shared_ptr<engine::Picture> getBackIcon(shell::App& app, float x, float y,
                                             std::function<void()> onBack) {
  auto icon = pictureAt(app, "assets/backicon.png", 57, 57, x, y);
  icon->name = "backIcon";
  icon->onTouch = [onBack = std::move(onBack)](const engine::Touch& t) {
    if (t.phase == engine::Phase::Ended) onBack();
    return true;
  };
  return icon;
}

}  // namespace menus
