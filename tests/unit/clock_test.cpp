// Timers and tweens on the virtual clock.
#include "engine/clock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

// Frame n falls at n * 1000 / 30, cut to whole milliseconds, so the steps run 33, 33, 34 and no
// drift builds up. The answer is later than the time given: 33 leads to 66.
TEST(Clock, FrameTimesAreThirtyASecondRoundedDown) {
  EXPECT_EQ(nextFrameTime(0), 33);
  EXPECT_EQ(nextFrameTime(33), 66);
  EXPECT_EQ(nextFrameTime(66), 100);
  EXPECT_EQ(nextFrameTime(99), 100);
  EXPECT_EQ(nextFrameTime(999), 1000);
}

// Timers 1 and 3 tie at 500 and fire in the order they were started. Inside a callback now() reads
// the timer's own due time: 250 for timer 2, although the clock was sent to 499.
TEST(Clock, TimersFireAtTheirDueTimeInStartOrder) {
  Clock c;
  std::vector<std::pair<int, Millis>> fired;
  c.after(500, [&] { fired.push_back({1, c.now()}); });
  c.after(250, [&] { fired.push_back({2, c.now()}); });
  c.after(500, [&] { fired.push_back({3, c.now()}); });
  c.advanceTo(499);
  EXPECT_EQ(fired.size(), 1u);
  c.advanceTo(500);
  EXPECT_EQ(fired, (std::vector<std::pair<int, Millis>>{{2, 250}, {1, 500}, {3, 500}}));
  EXPECT_EQ(c.now(), 500);
}

// One advance passes both due times, yet the inner timer is due at 250 + 500 = 750, not counted
// from 2000.
TEST(Clock, ATimerStartedByATimerCountsFromItsDueTime) {
  Clock c;
  Millis second = -1;
  c.after(250, [&] { c.after(500, [&] { second = c.now(); }); });
  c.advanceTo(2000);
  EXPECT_EQ(second, 750);
}

// Handle 12345 was not given out by this clock, and the last cancel names a timer that has already
// fired.
TEST(Clock, CancelledTimersNeverFireAndCancellingTwiceIsHarmless) {
  Clock c;
  int fired = 0;
  const Handle h = c.after(100, [&] { ++fired; });
  c.cancel(h);
  c.cancel(h);
  c.cancel(12345);
  c.advanceTo(1000);
  EXPECT_EQ(fired, 0);
  const Handle done = c.after(10, [&] { ++fired; });
  c.advanceTo(2000);
  c.cancel(done);
  EXPECT_EQ(fired, 1);
}

// At 100 of 300 ms a third of the way is done, so x is about 453.3. At 299 some 2.3 units remain;
// at 300 x is exactly 0 and the tween is gone.
TEST(Clock, LinearTweenTakesItsValueAtEachFrameAndEndsExactly) {
  Clock c;
  auto o = std::make_shared<Rect>(1, 1);
  o->x = 680;
  c.tween(o, Property::X, 0, 300, Easing::Linear);
  c.advanceTo(100);
  EXPECT_NEAR(o->x, 680 * (1 - 100.0 / 300), 1e-3);
  c.advanceTo(299);
  EXPECT_GT(o->x, 0);
  c.advanceTo(300);
  EXPECT_EQ(o->x, 0);
  EXPECT_FALSE(c.hasTweens());
}

TEST(Clock, OutBackOvershootsThenSettles) {
  EXPECT_FLOAT_EQ(ease(Easing::OutBack, 0), 0);
  EXPECT_FLOAT_EQ(ease(Easing::OutBack, 1), 1);
  float peak = 0;
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, ease(Easing::OutBack, i / 100.f));
  EXPECT_GT(peak, 1.05f);
  EXPECT_LT(peak, 1.15f);

  // The same curve on an object: a peak of 1.05 to 1.15 over a 270 unit path carries y some 13 to
  // 40 units past 0.
  Clock c;
  auto briefcase = std::make_shared<Group>();
  briefcase->y = -270;
  c.tween(briefcase, Property::Y, 0, 300, Easing::OutBack);
  float highest = -270;
  for (Millis t = 0; t <= 300; t += 10) {
    c.advanceTo(t);
    highest = std::max(highest, briefcase->y);
  }
  EXPECT_GT(highest, 0) << "goes past its end on the way";
  EXPECT_EQ(briefcase->y, 0);
}

// Cancelling neither finishes the move nor puts the object back: x keeps its value of frame 100.
TEST(Clock, CancelledTweenStopsWhereItIs) {
  Clock c;
  auto o = std::make_shared<Rect>(1, 1);
  o->x = 680;
  const Handle h = c.tween(o, Property::X, 0, 300, Easing::Linear);
  c.advanceTo(100);
  const float at = o->x;
  c.cancel(h);
  c.advanceTo(1000);
  EXPECT_EQ(o->x, at);
}

// The test lets go of its object before the first advance; the tween must still leave the clock by
// 1000.
TEST(Clock, TweenOfAnObjectThatIsGoneEndsQuietly) {
  Clock c;
  auto o = std::make_shared<Rect>(1, 1);
  c.tween(o, Property::Alpha, 0, 300, Easing::Linear);
  o.reset();
  c.advanceTo(1000);
  EXPECT_FALSE(c.hasTweens());
}
