// A room not built yet: its level's title on a plain picture, and the home key to the main menu.
#pragma once

#include <memory>

#include "engine/scene.h"
#include "shell/app.h"

namespace levels {

class Placeholder : public engine::Scene {
 public:
  Placeholder(shell::App& app, int level) : app_(app), level_(level) {}

  void showBefore() override;
  void showAfter() override;
  void hideAfter() override;

 private:
  void askForMenu();

  shell::App& app_;
  int level_;
  std::shared_ptr<engine::Picture> homeKey_;
};

}  // namespace levels
