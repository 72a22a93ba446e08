// Level 6: the game room. The posters open the locker's sports lock; the locker's darts, thrown at
// the dartboard, show the bull's-eye colours; the two boards give the door's first lock, 1 and 6.
#pragma once

#include "levels/level6/level6art.h"
#include "room/room.h"

namespace level6 {

class Level6 : public room::Room {
 public:
  explicit Level6(shell::App& app) : Room(app, 6) {}

 private:
  std::unique_ptr<room::Briefcase> getBriefcase() override { return level6art::getBriefcase(app); }
  void build() override;

  level6art::Zoom zoom_;
  level6art::Locker locker_;
  level6art::Dartboard dartboard_;
  level6art::Door door_;
  room::LockOverlay sports_, kingsAndCheckers_, bullsEye_;
  room::Location lockerLocation_, dartboardLocation_, doorLocation_;
};

}  // namespace level6
