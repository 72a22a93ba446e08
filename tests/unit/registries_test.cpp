// The timer and transition registries.
#include <gtest/gtest.h>

#include "shell/timer_transition_cancellation.h"

using namespace engine;

TEST(Stash, CancelAllOnEmptyRegistriesDoesNothing) {
  Clock clock;
  shell::Stash stash(clock);
  stash.cancelAllTransitions();
  stash.cancelAllTimers();
  EXPECT_TRUE(stash.timerStash.empty());
}

TEST(Stash, CancelAllStopsEverythingRegisteredAndEmptiesTheRegistries) {
  Clock clock;
  shell::Stash stash(clock);
  int fired = 0;
  auto keypad = std::make_shared<Group>();
  keypad->x = 680;
  stash.registerTimer("WTB", clock.after(500, [&] { ++fired; }));
  stash.registerTransition("MVN", clock.tween(keypad, Property::X, 0, 300, Easing::Linear));
  // At 100 the tween is a third of the way through its 300 and the timer, due at 500, is still
  // waiting, so both are live when they are cancelled.
  clock.advanceTo(100);
  const float where = keypad->x;
  stash.cancelAllTransitions();
  stash.cancelAllTimers();
  // 1000 lies past both ends, so a tween or timer that survived the cancelling would have moved
  // the keypad or raised `fired`.
  clock.advanceTo(1000);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(keypad->x, where) << "the tween stops where it is";
  EXPECT_TRUE(stash.timerStash.empty());
  EXPECT_TRUE(stash.transitionStash.empty());
}

TEST(Stash, AReusedKeyLeavesTheEarlierTimerRunningOutOfReach) {
  Clock clock;
  shell::Stash stash(clock);
  std::vector<int> fired;
  stash.registerTimer("WTA", clock.after(500, [&] { fired.push_back(1); }));
  clock.advanceTo(100);
  // The second registration takes over the key without cancelling the first timer. cancelAllTimers
  // then reaches only the one due at 600; the one due at 500 still fires and pushes 1.
  stash.registerTimer("WTA", clock.after(500, [&] { fired.push_back(2); }));
  stash.cancelAllTimers();
  clock.advanceTo(1000);
  EXPECT_EQ(fired, std::vector<int>{1});
}

TEST(Stash, EntriesStayAfterTheyFired) {
  Clock clock;
  shell::Stash stash(clock);
  stash.registerTimer("EXIT", clock.after(250, [] {}));
  clock.advanceTo(300);
  EXPECT_EQ(stash.timerStash.count("EXIT"), 1u);
  stash.cancelAllTimers();  // cancelling a timer that fired is harmless
  EXPECT_TRUE(stash.timerStash.empty());
}
