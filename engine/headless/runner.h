// The headless scenario runner: the game on a virtual clock, driven by a script.
#pragma once

#include <string>

#include "engine/app.h"
#include "engine/headless/script.h"

struct SDL_Surface;

namespace engine::sdl {
class Painter;
}

namespace engine::headless {

// Why a line of a script cannot be carried out.
struct LineError {
  std::string reason;
};

class Runner {
 public:
  // `painter` draws onto `canvas`, an off-screen surface of the screen's size.
  Runner(Engine& engine, Game& game, sdl::Painter& painter, SDL_Surface* canvas,
         std::string shotsDir)
      : engine_(engine),
        game_(game),
        painter_(painter),
        canvas_(canvas),
        shotsDir_(std::move(shotsDir)) {}

  // Runs the script; the answer is the exit status (0 done or exit asked, 2 a bad line).
  int run(const std::string& scriptText);

  // The observable state as one JSON object.
  nlohmann::json dump() const;

  // Carries out one command; throws LineError when it cannot, AssetError for a broken asset.
  void execute(const Command& command);

 private:
  Engine& engine_;
  Game& game_;
  sdl::Painter& painter_;
  SDL_Surface* canvas_;
  std::string shotsDir_;
  float lastX_ = 0, lastY_ = 0;
};

}  // namespace engine::headless
