/*
 * Cancels each stashed handle, spent ones included, then empties the map so the next screen starts
 * clean.
 */
#include "shell/timer_transition_cancellation.h"

namespace shell {

void Stash::cancelAllTimers() {
  for (const auto& [key, handle] : timerStash) clock_.cancel(handle);
  timerStash.clear();
}

void Stash::cancelAllTransitions() {
  for (const auto& [key, handle] : transitionStash) clock_.cancel(handle);
  transitionStash.clear();
}

}  // namespace shell
