// Level 3: no lock, two keypads. 27 opens the safe, 72 the door.
#pragma once

#include "levels/level3/level3art.h"
#include "room/room.h"

namespace level3 {

class Level3 : public room::Room {
 public:
  explicit Level3(shell::App& app) : Room(app, 3) {}

 private:
  void setUp() override { reset(room::Counter::check2); }
  std::unique_ptr<room::Briefcase> getBriefcase() override { return level3art::getBriefcase(app); }
  void build() override;

  level3art::Views v_;
  room::Location main_, jug_, flask_, safe_, door_;
};

}  // namespace level3
