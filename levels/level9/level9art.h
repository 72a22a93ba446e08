// Level 9's pictures: the kitchen with its wall cabinet, oven, dishwasher, three food pictures on
// the wall and the door; the briefcase's eight items and their close-ups; the country lock.
#pragma once

#include <memory>

#include "room/briefcase.h"
#include "room/lock.h"
#include "room/room.h"

namespace level9art {

using room::PicturePtr;

// The glove, the cake in its three states, the box closed and open, the key and the knife. The
// close-ups are named "cakeZoom", "cakeMinusBoxZoom", "boxZoom" and "boxOpenZoom".
std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app);

PicturePtr getMainRoom(shell::App& app);

// The pictures on the wall; the burger hangs off-centre.
struct Zoom {
  PicturePtr schnitzel1, schnitzel2, burger;
};
Zoom getZoomArt(shell::App& app);

struct Cabinet {
  PicturePtr cabinet, open1, emptied1, open2, emptied2, open3, emptied3;
};
Cabinet getCabinetArt(shell::App& app);

struct Oven {
  PicturePtr oven, withCake, emptied;
};
Oven getOvenArt(shell::App& app);

struct Dishwasher {
  PicturePtr closed, open;
};
Dishwasher getDishwasherArt(shell::App& app);

using Door = room::DoorArt;
Door getDoorArt(shell::App& app);

// Three countries over the door's panel, and its OK button.
room::LockOverlay getPuzzle1ForScreen(shell::App& app);

}  // namespace level9art
