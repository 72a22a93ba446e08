/*
 * Finds the objects under a point and offers them an event until one accepts it. The three target
 * functions share one tree walk and differ only in the handler they look for; Input starts that
 * walk at the modal layer if there is one, else at the root. A touch runs from Began to Ended, and
 * its tap is expected after the end, because the flag that drops a touch also swallows the tap
 * that follows it.
 */
#include "engine/input.h"

#include <algorithm>

namespace engine {

namespace {

// Children are walked last to first and before their group, which gives topmost-first order. The
// point is converted to child space for them, while the group itself is tested with the point it
// was given. A group that does not admit the point hides its children from it but may still be hit
// itself.
template <typename HasHandler>
void collect(const ObjectPtr& obj, float px, float py, const HasHandler& has,
             std::vector<ObjectPtr>& out) {
  if (!obj->visible) return;
  if (auto* g = dynamic_cast<Group*>(obj.get())) {
    float cx = px, cy = py;
    g->toChildSpace(cx, cy);
    if (g->admits(cx, cy)) {
      const auto& kids = g->children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) collect(*it, cx, cy, has, out);
    }
  }
  if (has(*obj) && obj->hits(px, py)) out.push_back(obj);
}

}  // namespace

std::vector<ObjectPtr> touchTargets(const ObjectPtr& root, float x, float y) {
  std::vector<ObjectPtr> out;
  collect(
      root, x, y, [](const DisplayObject& o) { return bool(o.onTouch); }, out);
  return out;
}

std::vector<ObjectPtr> tapTargets(const ObjectPtr& root, float x, float y) {
  std::vector<ObjectPtr> out;
  collect(
      root, x, y, [](const DisplayObject& o) { return bool(o.onTap); }, out);
  return out;
}

std::vector<ObjectPtr> wheelTargets(const ObjectPtr& root, float x, float y) {
  std::vector<ObjectPtr> out;
  collect(
      root, x, y, [](const DisplayObject& o) { return bool(o.onWheel); }, out);
  return out;
}

void Input::setModal(ObjectPtr layer) {
  modal_ = std::move(layer);
  // Closing the layer does not clear the flag, so a touch interrupted by an alert stays dropped
  // after the alert is gone.
  if (modal_ && down_) dropped_ = true;
  holder_.reset();
}

void Input::touch(Phase phase, float x, float y) {
  if (phase == Phase::Began) {
    down_ = true;
    dropped_ = false;
    xStart_ = x;
    yStart_ = y;
    holder_.reset();
  } else if (!down_) {
    return;
  }
  const Touch t{phase, x, y, xStart_, yStart_};
  const bool last = phase == Phase::Ended;
  // Cleared before the dropped_ test, so that a dropped touch still counts as ended.
  if (last) down_ = false;
  if (dropped_) return;

  if (holder_) {
    // A local copy keeps the scroll view alive while its handler runs, since that handler may
    // reset holder_ through setModal.
    auto holder = holder_;
    if (last) holder_.reset();
    if (holder->visibleOnScreen() && holder->onTouch) holder->onTouch(t);
    return;
  }
  for (const auto& target : touchTargets(modal_ ? modal_ : root_, x, y)) {
    // A handler earlier in the list may have taken this one's handler away.
    if (!target->onTouch) continue;
    // Called through a copy, because a handler may replace or clear its own onTouch while it runs.
    auto handler = target->onTouch;
    if (!handler(t)) continue;
    if (phase == Phase::Moved)
      if (auto sv = std::dynamic_pointer_cast<ScrollView>(target)) holder_ = sv;
    break;
  }
}

void Input::tap(float x, float y) {
  // The flag is used up here, so just one tap is swallowed; a new Began clears it as well.
  if (dropped_) {
    dropped_ = false;
    return;
  }
  for (const auto& target : tapTargets(modal_ ? modal_ : root_, x, y)) {
    if (!target->onTap) continue;
    auto handler = target->onTap;
    if (handler(Tap{x, y})) break;
  }
}

bool Input::clickWouldAct(float x, float y) const {
  const ObjectPtr& root = modal_ ? modal_ : root_;
  auto acts = [x, y](const std::vector<ObjectPtr>& targets) {
    for (const auto& target : targets) {
      // The first target that is not Through decides; one without a reach function is taken to
      // act.
      const Reach r = target->reach ? target->reach(x, y) : Reach::Acts;
      if (r != Reach::Through) return r == Reach::Acts;
    }
    return false;
  };
  // The touch's end, then its tap: each goes its own way down the stack.
  return acts(touchTargets(root, x, y)) || acts(tapTargets(root, x, y));
}

void Input::wheel(float x, float y, int steps) {
  for (const auto& target : wheelTargets(modal_ ? modal_ : root_, x, y)) {
    if (!target->onWheel) continue;
    auto handler = target->onWheel;
    if (handler(Wheel{x, y, steps})) break;
  }
}

int Input::addKeyHandler(KeyHandler handler) {
  keyHandlers_.emplace_back(nextKeyId_, std::move(handler));
  return nextKeyId_++;
}

void Input::removeKeyHandler(int id) {
  std::erase_if(keyHandlers_, [id](const auto& entry) { return entry.first == id; });
}

bool Input::key(const KeyEvent& event) {
  // Copied, since a handler may remove itself.
  const auto handlers = keyHandlers_;
  // Handlers added or removed during this event make a difference from the next event on.
  for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
    if (it->second(event)) return true;
  return false;
}

}  // namespace engine
