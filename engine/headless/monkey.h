// The monkey: the game played headless by a seeded stream of random events (taps aimed mostly
// at what can be touched, drags, the back key, waits, answers to alerts), with the game's rules
// checked after every event. When the game asks to exit it is started afresh on the same data.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "engine/app.h"
#include "engine/headless/runner.h"

namespace engine::headless {

// One run of the game: its engine, the game on it, and the runner that drives it.
struct Session {
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Game> game;
  std::unique_ptr<Runner> runner;
  ~Session();
};

class Monkey {
 public:
  using Start = std::function<std::unique_ptr<Session>()>;
  Monkey(Start start, unsigned long long seed)
      : start_(std::move(start)), seed_(seed), rng_(seed) {}

  // Plays `events` events; 0 when every rule held, 1 when one broke (reported on stdout).
  int run(long long events);

 private:
  Command next(Session& session);
  Command tapSomething(Session& session);
  float uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  static std::string line(const Command& c);

  Start start_;
  unsigned long long seed_;
  std::mt19937_64 rng_;
  std::deque<std::string> recent_;
  bool pressed_ = false;
};

}  // namespace engine::headless
