// The timer and transition registries: every timer and tween the game starts is entered here
// under a short key, so that a screen that leaves can cancel whatever it left pending.
#pragma once

#include <map>
#include <string>

#include "engine/clock.h"

namespace shell {

class Stash {
 public:
  explicit Stash(engine::Clock& clock) : clock_(clock) {}

  // A key already present is overwritten: the earlier handle runs on, out of reach.
  void registerTimer(const std::string& key, engine::Handle timer) { timerStash[key] = timer; }
  void registerTransition(const std::string& key, engine::Handle tween) {
    transitionStash[key] = tween;
  }
  void cancelAllTimers();
  void cancelAllTransitions();

  // Entries stay after their timer fired or their tween ended, until the next cancel-all.
  std::map<std::string, engine::Handle> timerStash;
  std::map<std::string, engine::Handle> transitionStash;

 private:
  engine::Clock& clock_;
};

}  // namespace shell
