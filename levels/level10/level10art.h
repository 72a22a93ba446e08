// Level 10's pictures: the bedroom with its TV, window, bed, carpet, two drawers and the door;
// the knob and the remote; the door's three locks.
#pragma once

#include <memory>

#include "room/briefcase.h"
#include "room/lock.h"
#include "room/room.h"

namespace level10art {

using room::PicturePtr;

std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app);

// The bedroom, and the bedroom once the second drawer has its knob.
struct Bedroom {
  PicturePtr bedroom, withKnob;
};
Bedroom getMainRoom(shell::App& app);

struct Zoom {
  PicturePtr carpet, bed, bedWithoutSheet;
};
Zoom getZoomArt(shell::App& app);

struct Curtain {
  PicturePtr window, withoutCurtain;
};
Curtain getCurtainArt(shell::App& app);

struct Tv {
  PicturePtr tv, on;
};
Tv getTvArt(shell::App& app);

struct Drawers {
  PicturePtr first, firstOpen, firstEmptied, second, secondWithKnob, secondOpen, secondEmptied;
};
Drawers getDrawerArt(shell::App& app);

using Door = room::DoorArt;
Door getDoorArt(shell::App& app);

// The second lock's picture clues, 50 x 50, hidden until a lock shows them.
struct PuzzleArt {
  PicturePtr ball, flower;
};
PuzzleArt getPuzzleArt(shell::App& app);

// Three colours; two digits under a flower and a ball; the word for the Brackenfold.
room::LockOverlay getPuzzle1ForScreen(shell::App& app);
room::LockOverlay getPuzzle2ForScreen(shell::App& app);
room::LockOverlay getPuzzle3ForScreen(shell::App& app);

}  // namespace level10art
