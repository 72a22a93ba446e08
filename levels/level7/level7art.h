// Level 7's pictures: the garage with its motorcycle, toolbox, pegboard key, wall closet, old
// barred cupboard and steel door; the garage repaired once the tyre is on; the door's brands lock.
#pragma once

#include <memory>

#include "room/briefcase.h"
#include "room/lock.h"
#include "room/room.h"

namespace level7art {

using room::PicturePtr;

// The key, the tyre, the range, the motorcycle's key and the bolts; none has a close-up.
std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app);

struct Garage {
  PicturePtr garage, repaired;
};
Garage getMainRoom(shell::App& app);

struct Cupboard {
  PicturePtr barred, unbarred, open, emptied;
};
Cupboard getCupboardArt(shell::App& app);

struct Closet {
  PicturePtr closet, open, emptied;
};
Closet getClosetArt(shell::App& app);

struct Box {
  PicturePtr box, open, emptied;
};
Box getBoxArt(shell::App& app);

struct Key {
  PicturePtr key, taken;
};
Key getKeyArt(shell::App& app);

struct Wheel {
  PicturePtr wheel, fitted;
};
Wheel getTyreArt(shell::App& app);

struct Ignition {
  PicturePtr ignition, turned;
};
Ignition getBikeArt(shell::App& app);

using Door = room::DoorArt;
Door getDoorArt(shell::App& app);

// The brands lock: "Honda" and "BMW", each word cycling through the word colours.
room::LockOverlay getPuzzle1ForScreen(shell::App& app);

}  // namespace level7art
