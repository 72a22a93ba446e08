// Level 5's pictures: the lounge with its curtain, rug, TV on its trolley, sofa of three pillows,
// fan, side sofa and door.
#pragma once

#include <memory>

#include "room/briefcase.h"
#include "room/lock.h"
#include "room/room.h"

namespace level5art {

using room::PicturePtr;

std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app);

PicturePtr getMainRoom(shell::App& app);

struct Zoom {
  PicturePtr fan, tv, worldMap;
};
// The fan, the TV and the world map the TV shows (a smaller picture over the TV's screen).
Zoom getZoomArt(shell::App& app);

struct Sofa {
  PicturePtr sofa, firstPillow, secondPillow, thirdPillow, thirdPillowEmptied;
};
Sofa getSofaArt(shell::App& app);

struct Glue {
  PicturePtr sideSofa, glue, glueTaken;
};
Glue getGlueArt(shell::App& app);

struct Rug {
  PicturePtr rug, key, keyTaken;
};
Rug getRugArt(shell::App& app);

struct Trolley {
  PicturePtr trolley, handleFitted, open, remoteTaken;
};
Trolley getTrolleyArt(shell::App& app);

struct Curtain {
  PicturePtr curtain, drawnAside;
};
Curtain getCurtainArt(shell::App& app);

using Door = room::DoorArt;
Door getDoorArt(shell::App& app);

// "Lion" and "Bird": two digits each, drawn straight over the TV; its OK button and the code it
// reveals, "2887".
room::LockOverlay getPuzzle1ForScreen(shell::App& app);
// "Continents": two of the seven, in either order.
room::LockOverlay getPuzzle2ForScreen(shell::App& app);

}  // namespace level5art
