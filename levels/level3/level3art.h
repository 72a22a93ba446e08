// Level 3's pictures: the room with its safe, jug, cabinet, locked drawer, clock and door.
#pragma once

#include <memory>

#include "room/briefcase.h"
#include "room/room.h"

namespace level3art {

using room::PicturePtr;

std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app);

struct Views {
  PicturePtr main, mainJugTaken, cabinet, radio, clock, jug, jugTaken, flask, filledFlask,
      flaskWoodTaken, safe, openSafe, openSafeKeyTaken, lockedDrawer, openDrawer, door, openDoor;
};
Views getViews(shell::App& app);

}  // namespace level3art
