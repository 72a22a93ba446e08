/*
 * Carries out script commands on the engine and reports the state of the game. run() parses a
 * whole script and feeds its lines to execute(), ending with 2 at the first line that fails and
 * with 0 at the end or once the game has asked to exit. The monkey calls execute() directly, so a
 * command that does not fit the present state throws LineError and leaves the reporting to the
 * caller.
 */
#include "engine/headless/runner.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "engine/headless/script.h"
#include "engine/sdl/painter.h"

namespace engine::headless {

nlohmann::json Runner::dump() const {
  nlohmann::json d;
  d["time"] = engine_.clock.now();
  d["scene"] = engine_.scenes ? engine_.scenes->current() : "";
  auto pictures = nlohmann::json::array();
  auto texts = nlohmann::json::array();
  if (engine_.scenes && engine_.scenes->currentScene()) {
    forEachVisible(engine_.scenes->currentScene()->view(), [&](const DisplayObject& o) {
      if (auto* p = dynamic_cast<const Picture*>(&o)) pictures.push_back(p->file);
      // Gives the whole text, even where maxWidth lets only its end be drawn.
      if (auto* t = dynamic_cast<const Text*>(&o)) texts.push_back(t->text);
    });
  }
  d["pictures"] = pictures;
  d["texts"] = texts;
  if (const auto* a = engine_.alerts.current())
    d["alert"] = {{"title", a->title}, {"message", a->message}, {"buttons", a->buttons}};
  else
    d["alert"] = nullptr;
  game_.report(d);
  return d;
}

void Runner::execute(const Command& c) {
  const auto settle = [this] { engine_.settle(); };
  using K = Command::Kind;
  switch (c.kind) {
    case K::Tap:
      if (engine_.input.touchDown()) throw LineError{"tap while a touch is down"};
      engine_.tap(c.x, c.y);
      break;
    case K::Wheel:
      engine_.wheel(c.x, c.y, c.steps);
      break;
    case K::Press:
      if (engine_.input.touchDown()) throw LineError{"press while a touch is down"};
      engine_.input.touch(Phase::Began, c.x, c.y);
      lastX_ = c.x;
      lastY_ = c.y;
      settle();
      break;
    case K::Release:
      if (!engine_.input.touchDown()) throw LineError{"release with no touch down"};
      // A move is sent only if the point changed: after a press at (100, 50), a release at (100,
      // 80) sends Moved then Ended, one at (100, 50) just Ended.
      if (c.x != lastX_ || c.y != lastY_) {
        engine_.input.touch(Phase::Moved, c.x, c.y);
        settle();
      }
      engine_.input.touch(Phase::Ended, c.x, c.y);
      settle();
      break;
    case K::Key:
      engine_.key({c.text, true});
      settle();
      // If the key going down made the game ask to exit, its release is not delivered.
      if (!engine_.services.exitRequested()) {
        engine_.key({c.text, false});
        settle();
      }
      break;
    case K::Wait: {
      // The clock stops where the game asked to exit: nothing after that happens.
      struct Exited {};
      try {
        // Throwing is how the callback leaves advanceTo before the full time is up; otherwise a
        // wait of 120 begun at 5000 ends at 5120.
        engine_.clock.advanceTo(engine_.clock.now() + c.ms, [&] {
          settle();
          if (engine_.services.exitRequested()) throw Exited{};
        });
      } catch (const Exited&) {
      }
      break;
    }
    case K::Answer:
      if (!engine_.alerts.isOpen()) throw LineError{"answer with no alert open"};
      if (!engine_.alerts.pressLabel(c.text))
        throw LineError{"the open alert has no button \"" + c.text + "\""};
      settle();
      break;
    case K::Dismiss:
      if (!engine_.alerts.dismiss()) throw LineError{"dismiss with no alert open"};
      settle();
      break;
    case K::Shot: {
      const auto path = std::filesystem::path(shotsDir_) / c.text;
      painter_.draw(*engine_.stage, engine_.screen);
      if (IMG_SavePNG(canvas_, path.c_str()) != 0)
        throw LineError{"cannot write " + path.string() + ": " + IMG_GetError()};
      break;
    }
    case K::Dump:
      std::printf("%s\n", dump().dump().c_str());
      break;
  }
}

int Runner::run(const std::string& scriptText) {
  for (const auto& line : parseScript(scriptText)) {
    if (engine_.services.exitRequested()) break;
    try {
      // A line that did not parse fails only when it is reached, so the lines before it have
      // already run.
      if (!line.error.empty()) throw LineError{line.error};
      if (line.command) execute(*line.command);
    } catch (const LineError& e) {
      // What was printed so far goes out before the error, keeping the two in order on a shared
      // terminal.
      std::fflush(stdout);
      std::fprintf(stderr, "error: line %d: %s\n", line.number, e.reason.c_str());
      return 2;
    } catch (const AssetError& e) {
      std::fflush(stdout);
      std::fprintf(stderr, "error: line %d: %s\n", line.number, e.what());
      return 2;
    }
    std::fflush(stdout);
  }
  std::fflush(stdout);
  return 0;
}

}  // namespace engine::headless
