// Level 7: the garage. The brands lock on the door wants "Honda" red and "BMW" navy; the chain of
// key, box, tools, closet, tyre and cupboard repairs the motorcycle and shows which colour is
// whose.
#pragma once

#include "levels/level7/level7art.h"
#include "room/room.h"

namespace level7 {

class Level7 : public room::Room {
 public:
  explicit Level7(shell::App& app) : Room(app, 7) {}

 private:
  void setUp() override { reset(room::Counter::check2); }
  std::unique_ptr<room::Briefcase> getBriefcase() override { return level7art::getBriefcase(app); }
  void build() override;

  level7art::Garage garage_;
  level7art::Cupboard cupboard_;
  level7art::Closet closet_;
  level7art::Box box_;
  level7art::Key key_;
  level7art::Wheel wheel_;
  level7art::Ignition ignition_;
  level7art::Door door_;
  room::LockOverlay brands_;
  room::Location mainLocation_, keyPlace_, boxLocation_, closetLocation_, cupboardLocation_,
      wheelLocation_, ignitionLocation_, doorLocation_;
};

}  // namespace level7
