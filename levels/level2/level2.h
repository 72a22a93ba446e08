// Level 2: the office. An inked stamp, a season and a colour, two digits: the door opens.
#pragma once

#include "levels/level2/level2art.h"
#include "room/room.h"

namespace level2 {

class Level2 : public room::Room {
 public:
  explicit Level2(shell::App& app) : Room(app, 2) {}

 private:
  void setUp() override { inked_ = false; }
  std::unique_ptr<room::Briefcase> getBriefcase() override { return level2art::getBriefcase(app); }
  void build() override;

  level2art::Views v_;
  room::LockOverlay lock1_, lock2_;
  room::Location secondPaper_, chair_, corner_, drawer_, door_;
  // The stamp pad was selected after it was last deselected by its own tap.
  bool inked_ = false;
};

}  // namespace level2
