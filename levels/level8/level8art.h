// Level 8's pictures: the study with its locker and lock screen, the sofa hiding a locked box, the
// computer, the chair, the wall map and the door with its lock panel and keypad.
#pragma once

#include <memory>

#include "room/briefcase.h"
#include "room/lock.h"
#include "room/room.h"

namespace level8art {

using room::PicturePtr;

// The key (drawn once, in the kitchen's folder), the paper from the box and the spray.
std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app);

PicturePtr getMainRoom(shell::App& app);

struct Zoom {
  PicturePtr computerScreen, map;
};
Zoom getZoomArt(shell::App& app);

// The locker location starts at the closed locker.
struct Locker {
  PicturePtr screen, closed, withKey, emptied;
};
Locker getLockerArt(shell::App& app);

// The chair location starts at the chair.
struct Chair {
  PicturePtr chair, sprayed;
};
Chair getChairArt(shell::App& app);

// The box location starts at the closed box.
struct Sofa {
  PicturePtr sofa, withoutCushion, closedBox, openBox, emptiedBox;
};
Sofa getSofaArt(shell::App& app);

// The door location starts at the closed door.
using Door = room::DoorArt;
Door getDoorArt(shell::App& app);

// The locker screen's lock: two blue digits over two red ones, shown over the screen itself.
room::LockOverlay getPuzzle1ForScreen(shell::App& app);
// The door panel's first lock: a city over a state.
room::LockOverlay getPuzzle2ForScreen(shell::App& app);
// The door panel's second lock: two digits.
room::LockOverlay getPuzzle3ForScreen(shell::App& app);

}  // namespace level8art
