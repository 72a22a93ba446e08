// Level 9: the kitchen. A knife cuts the cake, a box hides in it, a key opens the box; the
// dishwasher takes 97, the door 47, then three countries open it.
#pragma once

#include "levels/level9/level9art.h"
#include "room/room.h"

namespace level9 {

class Level9 : public room::Room {
 public:
  explicit Level9(shell::App& app) : Room(app, 9) {}

 private:
  void setUp() override {
    reset(room::Counter::check2);
    knifeReady_ = false;
    keyReady_ = false;
  }
  std::unique_ptr<room::Briefcase> getBriefcase() override { return level9art::getBriefcase(app); }
  void build() override;

  level9art::Zoom zoom_;
  level9art::Cabinet cabinet_;
  level9art::Oven oven_;
  level9art::Dishwasher dishwasher_;
  level9art::Door door_;
  room::LockOverlay countries_;
  room::Location cabinet1_, cabinet2_, cabinet3_, ovenLocation_, doorLocation_;
  // The knife or the key was selected, and not since deselected by its own tap: selecting another
  // item in between keeps it ready.
  bool knifeReady_ = false, keyReady_ = false;
};

}  // namespace level9
