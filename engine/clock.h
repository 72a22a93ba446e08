// Time: one-shot timers and tweens on one clock, real or virtual.
//
// Both backends drive the same rules through advanceTo: the clock stops at every timer's due time
// and at every frame time floor(k * 1000 / 30) ms, in time order. A timer fires exactly at its due
// time (timers due together fire in the order they were started); at each frame time every tween
// takes its value for that time, and a tween that reaches its end takes exactly its end value.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "engine/display.h"

namespace engine {

using Millis = std::int64_t;

// A timer or a tween; 0 is never a live handle.
using Handle = std::uint64_t;

enum class Easing { Linear, OutBack };

// The eased progress for linear time t in [0, 1]; OutBack overshoots the end a little and settles.
float ease(Easing easing, float t);

enum class Property { X, Y, Alpha, Rotation };

constexpr int kFramesPerSecond = 30;
// The frame time following `t`, strictly after it.
Millis nextFrameTime(Millis t);

class Clock {
 public:
  Millis now() const { return now_; }

  Handle after(Millis delay, std::function<void()> fire);
  Handle tween(const ObjectPtr& target, Property property, float to, Millis duration,
               Easing easing);
  // Cancelling a handle that has fired, ended or was never issued does nothing.
  void cancel(Handle handle);

  bool pending(Handle handle) const;
  bool hasTweens() const { return !tweens_.empty(); }
  // When the clock next has something to do: the earliest timer, or the next frame while a tween
  // runs; -1 when nothing waits.
  Millis nextDue() const;

  // Runs everything due up to and including `t`, then stands at `t`. `afterEach` runs after every
  // timer and every frame that moved a tween, so the caller can settle the effects of each event.
  void advanceTo(Millis t, const std::function<void()>& afterEach = {});

 private:
  struct Tween {
    std::weak_ptr<DisplayObject> target;
    Property property;
    float from, to;
    Millis start, duration;
    Easing easing;
  };
  bool stepTweens();

  Millis now_ = 0;
  Handle nextHandle_ = 1;
  // Ordered by (due time, start order), which is the firing order.
  std::map<std::pair<Millis, Handle>, std::function<void()>> timers_;
  std::map<Handle, Millis> timerDue_;
  std::map<Handle, Tween> tweens_;
};

}  // namespace engine
