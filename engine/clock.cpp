/*
 * Keeps timers and tweens on one clock that moves only when advanceTo is called. That call hops
 * from one timer or frame time to the next, firing timers before it steps tweens. From 0 to 50
 * with a timer at 40, it stops at 33, 40 and 50.
 */
#include "engine/clock.h"

#include <algorithm>

namespace engine {

float ease(Easing easing, float t) {
  t = std::clamp(t, 0.f, 1.f);
  if (easing == Easing::Linear) return t;
  // The usual out-back curve: about 10 % past the end at its peak.
  constexpr float s = 1.70158f;
  const float u = t - 1;
  // Gives exactly 0 at the start and 1 at the end; halfway it is already about 1.088.
  return u * u * ((s + 1) * u + s) + 1;
}

Millis nextFrameTime(Millis t) {
  // Smallest k with floor(k * 1000 / 30) > t.
  Millis k = (t + 1) * kFramesPerSecond / 1000;
  while (k * 1000 / kFramesPerSecond <= t) ++k;
  // For t = 33 the first guess is k = 1, whose time 33 is not later, so k becomes 2 and the answer
  // is 66.
  return k * 1000 / kFramesPerSecond;
}

namespace {

float& field(DisplayObject& o, Property p) {
  switch (p) {
    case Property::X:
      return o.x;
    case Property::Y:
      return o.y;
    case Property::Alpha:
      return o.alpha;
    case Property::Rotation:
      return o.rotation;
  }
  return o.x;
}

}  // namespace

Handle Clock::after(Millis delay, std::function<void()> fire) {
  const Handle h = nextHandle_++;
  // A negative delay counts as none, so no timer is due in the past.
  const Millis due = now_ + std::max<Millis>(0, delay);
  timers_.emplace(std::make_pair(due, h), std::move(fire));
  timerDue_[h] = due;
  return h;
}

Handle Clock::tween(const ObjectPtr& target, Property property, float to, Millis duration,
                    Easing easing) {
  const Handle h = nextHandle_++;
  // The starting value is read now, so `target` must not be null. A duration of at least 1 avoids
  // dividing by zero in stepTweens.
  tweens_[h] = Tween{
      target, property, field(*target, property), to, now_, std::max<Millis>(1, duration), easing};
  return h;
}

void Clock::cancel(Handle handle) {
  if (auto it = timerDue_.find(handle); it != timerDue_.end()) {
    // The timer map is keyed by due time and handle, so timerDue_ supplies the missing half.
    timers_.erase({it->second, handle});
    timerDue_.erase(it);
  }
  tweens_.erase(handle);
}

bool Clock::pending(Handle handle) const {
  return timerDue_.count(handle) || tweens_.count(handle);
}

Millis Clock::nextDue() const {
  Millis due = -1;
  if (!timers_.empty()) due = timers_.begin()->first.first;
  if (!tweens_.empty()) {
    const Millis frame = nextFrameTime(now_);
    due = due < 0 ? frame : std::min(due, frame);
  }
  return due;
}

bool Clock::stepTweens() {
  bool moved = false;
  for (auto it = tweens_.begin(); it != tweens_.end();) {
    Tween& tw = it->second;
    auto target = tw.target.lock();
    if (!target) {
      // A tween does not keep its object alive; once that is gone, it is dropped without counting
      // as movement.
      it = tweens_.erase(it);
      continue;
    }
    const float t = static_cast<float>(now_ - tw.start) / static_cast<float>(tw.duration);
    float& value = field(*target, tw.property);
    moved = true;
    if (t >= 1) {
      value = tw.to;
      it = tweens_.erase(it);
    } else {
      value = tw.from + (tw.to - tw.from) * ease(tw.easing, t);
      ++it;
    }
  }
  return moved;
}

void Clock::advanceTo(Millis t, const std::function<void()>& afterEach) {
  while (true) {
    const Millis frame = nextFrameTime(now_);
    Millis step = frame;
    if (!timers_.empty()) step = std::min(step, timers_.begin()->first.first);
    // Timers due now (started by a timer that just fired with no delay) run before time moves.
    if (!timers_.empty() && timers_.begin()->first.first <= now_) step = now_;
    if (step > t) break;
    now_ = step;
    while (!timers_.empty() && timers_.begin()->first.first <= now_) {
      // The timer leaves both maps before it runs, so its callback may start or cancel timers
      // freely and finds its own handle no longer pending.
      auto node = timers_.extract(timers_.begin());
      timerDue_.erase(node.key().second);
      node.mapped()();
      if (afterEach) afterEach();
    }
    // Stops between frames fire timers only and leave tweens where they are.
    if (now_ == frame && stepTweens() && afterEach) afterEach();
  }
  // A `t` in the past never turns the clock back.
  now_ = std::max(now_, t);
}

}  // namespace engine
