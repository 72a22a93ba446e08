// Hotspots: the marked regions of a room's pictures, and the rows of a view's hotspot table with
// the conditions and effects they are written in.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <utility>

#include "engine/display.h"

namespace room {

// A rectangle in content coordinates, given as the design of a room gives it: x1, x2, y1, y2.
// A point on an edge is outside: containment is strict on all four sides.
struct Hotspot {
  float x1, x2, y1, y2;
  bool contains(float x, float y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
};

// What must hold for a hotspot to act (an item selected, say). An empty condition holds.
class Condition {
 public:
  Condition() = default;
  template <class F>
  requires std::is_invocable_r_v<bool, F&> &&
      (!std::same_as<std::decay_t<F>, Condition>)Condition(F test)
      : test_(std::move(test)) {}

  bool operator()() const { return !test_ || test_(); }
  Condition operator!() const {
    return [self = *this] { return !self(); };
  }

 private:
  std::function<bool()> test_;
};

// What an acting hotspot does. It is given the element whose handler acts (the view touched, the
// close-up, the OK button, the item), so that "hide this view" hides the right one.
using Effect = std::function<void(engine::DisplayObject& acting)>;

// A condition inside an effect: the first branch whose condition holds runs; when none does,
// nothing more happens.
struct Branch {
  Condition when;
  Effect effect;
};

// One row of a view's hotspot table, tried in order: the first row whose hotspot holds the point
// and whose condition holds acts, plays the touch sound (unless silent) and runs its effect. A row
// written without a condition acts wherever its hotspot holds the point.
struct HotspotRow {
  HotspotRow(Hotspot area, Effect effect) : area(area), effect(std::move(effect)) {}
  HotspotRow(Hotspot area, Condition condition, Effect effect)
      : area(area), condition(std::move(condition)), effect(std::move(effect)) {}

  Hotspot area;
  Condition condition;
  Effect effect;
  bool silent = false;
};

// When an item rule acts on a tap of its item: once the item is selected, once it is deselected by
// its own tap, or before it is selected, to keep the other items' selection (a joint selection).
enum class ItemEvent { select, deselect, join };

// One row of a room's item rules. Select and deselect rows act after the usual tap (the item lit
// or not, its close-up shown or put away, the sound); the first row of the item and event whose
// condition holds acts. A join row whose condition holds keeps every other selection.
struct ItemRow {
  ItemRow(std::string item, ItemEvent when, Effect effect)
      : item(std::move(item)), when(when), effect(std::move(effect)) {}
  ItemRow(std::string item, ItemEvent when, Condition condition, Effect effect = {})
      : item(std::move(item)),
        when(when),
        condition(std::move(condition)),
        effect(std::move(effect)) {}

  std::string item;
  ItemEvent when;
  Condition condition;
  Effect effect;
};

}  // namespace room
