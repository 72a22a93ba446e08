// The game as a whole: the app context, the settings, sound and the registries, start-up, and
// what the scenario runner's dump shows of the game.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/engine.h"
#include "shell/gamesettings.h"
#include "shell/globals.h"
#include "shell/sfx.h"
#include "shell/timer_transition_cancellation.h"

namespace shell {

// A scene that has more to show in a dump than pictures and texts (a room: its gate,
// briefcase, items and keypad).
class Reporting {
 public:
  virtual ~Reporting() = default;
  virtual void report(nlohmann::json& dump) const = 0;
  virtual bool gateOpen() const = 0;
};

class App : public engine::Game {
 public:
  // The screens of the game, made for this app: the shell starts the one named "menu".
  using Scenes = std::function<engine::SceneRegistry(App&)>;
  App(engine::Engine& engine, Scenes scenes);

  engine::Engine& engine;
  Globals globals;
  SettingsFile settings;
  Sfx sfx;
  Stash stash;

  // Start-up, once at launch: the content metrics, the link settings, the loading screen, the
  // settings, the back key on Android, then the main menu.
  void start() override;
  void report(nlohmann::json& dump) const override;
  std::string brokenInvariant(nlohmann::json& memory) override;
  int explore(const engine::Options& options) override {
    return explorer ? explorer(*this, options) : 2;
  }
  // What --explore runs (the room frame's explorer, given by main).
  std::function<int(App&, const engine::Options&)> explorer;

  // The visible screen's top-left corner in content coordinates, for controls at an edge.
  float originX() const { return engine.screen.originX(); }
  float originY() const { return engine.screen.originY(); }
  engine::SceneManager& scenes() { return *engine.scenes; }
  // The address that opens the walkthrough of a level (1 to 10).
  std::string walkthroughAddress(int level) const;

 private:
  bool onKey(const engine::KeyEvent& event);
  Scenes scenes_;
  int backKeyHandler_ = 0;
};

}  // namespace shell
