// Level 6's pictures: the game room with its locker, game table, sports posters, dartboard and
// door; the sports lock on the locker and the door's two locks.
#pragma once

#include <memory>

#include "room/briefcase.h"
#include "room/lock.h"
#include "room/room.h"

namespace level6art {

using room::PicturePtr;

// The darts and the paper from the locker; the paper has its close-up.
std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app);

PicturePtr getMainRoom(shell::App& app);

// The pictures only looked at: the two boards and the two posters.
struct Zoom {
  PicturePtr checkersBoard, chessBoard, sprinterPoster, boxerPoster;
};
Zoom getZoomArt(shell::App& app);

struct Locker {
  PicturePtr locker, open, emptied;
};
Locker getLockerArt(shell::App& app);

struct Dartboard {
  PicturePtr board, withDarts;
};
Dartboard getDartboardArt(shell::App& app);

using Door = room::DoorArt;
Door getDoorArt(shell::App& app);

// The sports lock on the locker: two words from the same list, in either order.
room::LockOverlay getPuzzle1ForScreen(shell::App& app);
// "Kings + Checkers": two digits, in order.
room::LockOverlay getPuzzle2ForScreen(shell::App& app);
// "Bull's Eye": two colours, in either order.
room::LockOverlay getPuzzle3ForScreen(shell::App& app);

}  // namespace level6art
