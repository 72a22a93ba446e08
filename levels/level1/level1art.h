// Level 1's pictures: the study with its wall screen, drawers, loose brick, bookcase and door.
#pragma once

#include <memory>

#include "room/briefcase.h"
#include "room/lock.h"
#include "room/room.h"

namespace level1art {

using room::PicturePtr;

std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app);

PicturePtr getMainRoom(shell::App& app);
PicturePtr getPosterView(shell::App& app);
PicturePtr getScreenView(shell::App& app);

struct Drawers {
  PicturePtr drawers, drawer1Full, drawer1Empty, drawer2Full, drawer2Empty;
};
Drawers getDrawerArt(shell::App& app);

struct Brick {
  PicturePtr brick, holeFull, holeEmpty;
};
Brick getBrickArt(shell::App& app);

struct Bookcase {
  PicturePtr bookcase, withoutBook;
};
Bookcase getBookcaseArt(shell::App& app);

using Door = room::DoorArt;
Door getDoorArt(shell::App& app);

// The symbol lock over the screen: six picture cells (cat, dog, fish, lion), and its OK button.
room::LockOverlay getPuzzle1ForScreen(shell::App& app);
// The letter lock: two letters, "&", five letters; its OK button and the code it reveals, "99".
room::LockOverlay getPuzzle2ForScreen(shell::App& app);

}  // namespace level1art
