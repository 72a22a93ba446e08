// The main menu: play, sound, share, more apps, and the rating prompt.
#pragma once

#include <memory>

#include "engine/scene.h"
#include "shell/app.h"

namespace menus {

// The message shared by mail and SMS.
std::string shareText(const shell::Globals& globals);

class Menu : public engine::Scene {
 public:
  explicit Menu(shell::App& app) : app_(app) {}

  void create() override;
  void showBefore() override;
  void showAfter() override;
  void hideAfter() override;
  void destroy() override;

 private:
  void ratingPrompt();
  void share();
  void moreApps();

  shell::App& app_;
  std::shared_ptr<engine::Picture> background_, soundIcon_, playIcon_, shareButton_, moreApps_;
};

}  // namespace menus
