// Level 8: the study. 0911 on the locker screen opens the locker; the key opens the box under the
// cushion, the spray shows the chair's digits; Paris, Texas and 23 open the door (or 99 on its
// keypad). Level 9 follows, with nothing saved.
#pragma once

#include "levels/level8/level8art.h"
#include "room/room.h"

namespace level8 {

class Level8 : public room::Room {
 public:
  explicit Level8(shell::App& app) : Room(app, 8) {}

 private:
  std::unique_ptr<room::Briefcase> getBriefcase() override { return level8art::getBriefcase(app); }
  void build() override;

  level8art::Zoom zoom_;
  level8art::Locker locker_;
  level8art::Chair chair_;
  level8art::Sofa sofa_;
  level8art::Door door_;
  room::LockOverlay lockerLock_, cityAndState_, chairDigits_;
  room::Location lockerLocation_, chairLocation_, boxLocation_, doorLocation_;
  // Raised by the locker lock's OK button: from then on the lock screen has nothing more to show.
  bool lockerOpened_ = false;
};

}  // namespace level8
