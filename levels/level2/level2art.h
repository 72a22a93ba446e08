// Level 2's pictures: the office with its table of papers, chair, plant corner, desk and door.
#pragma once

#include <memory>

#include "room/briefcase.h"
#include "room/lock.h"
#include "room/room.h"

namespace level2art {

using room::PicturePtr;

std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app);

struct Views {
  PicturePtr main, table, paper1, paper2, stampedPaper, paper3, underChair, chairPaperTaken,
      cornerKeyTaken, corner, desk, lockedDrawer, openDrawer, drawerStampTaken, calculator, door,
      openDoor;
};
Views getViews(shell::App& app);

// Where the letter was posted and which sign is missing: a season and a colour.
room::LockOverlay getPuzzle1ForScreen(shell::App& app);
// Two digits.
room::LockOverlay getPuzzle2ForScreen(shell::App& app);

}  // namespace level2art
