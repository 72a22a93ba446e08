// The level select: ten level buttons in a scrolling panel, and a back icon to the main menu.
#pragma once

#include "engine/scene.h"
#include "shell/app.h"

namespace menus {

class Levels : public engine::Scene {
 public:
  explicit Levels(shell::App& app) : app_(app) {}

  void showBefore() override;
  void showAfter() override;
  void hideAfter() override;
  // The desktop's Escape goes back to the main menu, as the back icon does.
  bool key(const engine::KeyEvent& event) override;

 private:
  void startFirstPack(int level);
  void startSecondPack(int level);

  shell::App& app_;
  // Once a level is being started, further level-button touches are ignored.
  bool starting_ = false;
  // A first-pack start waits out its 500 ms; leaving before then takes the loading screen down.
  bool waiting_ = false;
};

}  // namespace menus
