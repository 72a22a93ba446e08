// Level 10: the bedroom, the last room. A knob for the second drawer, a remote for the TV, and
// three locks on the door: colours, two counts, a word. The open door leads back to the menu.
#pragma once

#include "levels/level10/level10art.h"
#include "room/room.h"

namespace level10 {

class Level10 : public room::Room {
 public:
  explicit Level10(shell::App& app) : Room(app, 10) {}

 private:
  void setUp() override {
    reset(room::Counter::check2);
    unsolve("level10puzzle1Completed");
  }
  std::unique_ptr<room::Briefcase> getBriefcase() override { return level10art::getBriefcase(app); }
  void build() override;
  // Shows `lock` with its OK button and hides the other two.
  room::Effect only(const room::LockOverlay& lock);

  level10art::Bedroom bedroom_;
  level10art::Zoom zoom_;
  level10art::Curtain curtain_;
  level10art::Tv tv_;
  level10art::Drawers drawers_;
  level10art::Door door_;
  room::LockOverlay colours_, counts_, word_;
  room::Location main_, firstDrawer_, secondDrawer_, secondInside_, tvLocation_, doorLocation_;
};

}  // namespace level10
