// Input: touches, taps and hardware keys, delivered to the display tree.
//
// Each phase of a touch, and each tap, is hit-tested on its own, at its own point, against the
// display as it stands then. It goes to the topmost visible object under the point that has a
// handler of that kind; a handler that answers true stops it there, otherwise it goes on to the
// next such object beneath. Invisible objects, and everything inside an invisible group, receive
// nothing. There is no touch focus, except that a scroll view that has received a moved phase
// keeps the rest of that touch.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"

namespace engine {

struct KeyEvent {
  // "back", "volumeUp", ...; on the desktop also "escape", the digits "0" to "9", "enter" and
  // "delete".
  std::string name;
  bool down;
};
using KeyHandler = std::function<bool(const KeyEvent&)>;

// Everything under a point that has a handler of the kind asked for, topmost first.
std::vector<ObjectPtr> touchTargets(const ObjectPtr& root, float x, float y);
std::vector<ObjectPtr> tapTargets(const ObjectPtr& root, float x, float y);
std::vector<ObjectPtr> wheelTargets(const ObjectPtr& root, float x, float y);

class Input {
 public:
  explicit Input(ObjectPtr root) : root_(std::move(root)) {}

  // While a modal layer is set (an alert), touches and taps reach only it, and the rest of a
  // touch that was already under way is dropped.
  void setModal(ObjectPtr layer);
  bool modal() const { return modal_ != nullptr; }

  void touch(Phase phase, float x, float y);
  void tap(float x, float y);
  // Delivered as a tap is, to what has a wheel handler; no touch, no tap.
  void wheel(float x, float y, int steps);
  // Whether a click at (x, y) would make something act, by the same delivery as a real one and
  // each target's own answer (DisplayObject::reach), without acting.
  bool clickWouldAct(float x, float y) const;
  bool touchDown() const { return down_; }

  // Key handlers are asked newest first until one answers true.
  int addKeyHandler(KeyHandler handler);
  void removeKeyHandler(int id);
  bool key(const KeyEvent& event);

 private:
  ObjectPtr root_;
  ObjectPtr modal_;
  bool down_ = false;
  bool dropped_ = false;  // the touch under way began before the modal layer opened
  float xStart_ = 0, yStart_ = 0;
  std::shared_ptr<ScrollView> holder_;
  std::vector<std::pair<int, KeyHandler>> keyHandlers_;
  int nextKeyId_ = 1;
};

}  // namespace engine
