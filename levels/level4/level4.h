// Level 4: the toy room. The chest's two locks reveal the door's code, 97; the code lets the door's
// own lock come up, and "Lion + Candles" opens the door.
#pragma once

#include "levels/level4/level4art.h"
#include "room/room.h"

namespace level4 {

class Level4 : public room::Room {
 public:
  explicit Level4(shell::App& app) : Room(app, 4) {}

 private:
  void setUp() override {
    lock1Passed_ = false;
    lock2Passed_ = false;
  }
  std::unique_ptr<room::Briefcase> getBriefcase() override { return level4art::getBriefcase(app); }
  void build() override;

  level4art::Views v_;
  room::LockOverlay sight_, pictures_, lionCandles_;
  room::Location main_, underPillow_, doll_, box_, door_;
  // A lock counts as passed once its OK was pressed while it was solved; the open chest shows the
  // furthest lock passed, whatever the cells show now.
  bool lock1Passed_ = false;
  bool lock2Passed_ = false;
};

}  // namespace level4
