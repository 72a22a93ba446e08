// Hotspots: the marked regions of a room's pictures, and the rows of a view's hotspot table.
#pragma once

#include <functional>

namespace room {

// A rectangle in content coordinates, given as the design of a room gives it: x1, x2, y1, y2.
// A point on an edge is outside: containment is strict on all four sides.
struct Hotspot {
  float x1, x2, y1, y2;
  bool contains(float x, float y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
};

// What must hold, besides the point, for a hotspot to act (an item selected, say).
using Condition = std::function<bool()>;
// What an acting hotspot does; conditions inside the effect choose among its branches.
using Effect = std::function<void()>;

inline bool always() { return true; }

// One row of a view's hotspot table, tried in order: the first row whose hotspot holds the point
// and whose condition holds acts, plays the touch sound (unless silent) and runs its effect.
struct HotspotRow {
  Hotspot area;
  Condition condition;
  Effect effect;
  bool silent = false;
};

}  // namespace room
