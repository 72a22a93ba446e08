// Level 1: the study. Two locks on the wall screen reveal the door's code, 99.
#pragma once

#include "levels/level1/level1art.h"
#include "room/room.h"

namespace level1 {

class Level1 : public room::Room {
 public:
  explicit Level1(shell::App& app) : Room(app, 1) {}

 private:
  std::unique_ptr<room::Briefcase> getBriefcase() override { return level1art::getBriefcase(app); }
  void build() override;

  room::PicturePtr poster_, screen_;
  level1art::Drawers drawers_;
  level1art::Brick brick_;
  level1art::Bookcase bookcase_;
  level1art::Door door_;
  room::LockOverlay symbols_, letters_;
  room::Location drawer1_, drawer2_, brickHole_, bookcaseLocation_, doorLocation_;
};

}  // namespace level1
