// Level 5: the lounge. The glued handle and a key open the TV trolley for the remote; the TV's lock
// of lions and birds shows the door's code, 2887, and the world map; the continents open the door.
#pragma once

#include "levels/level5/level5art.h"
#include "room/room.h"

namespace level5 {

class Level5 : public room::Room {
 public:
  explicit Level5(shell::App& app) : Room(app, 5) {}

 private:
  std::unique_ptr<room::Briefcase> getBriefcase() override { return level5art::getBriefcase(app); }
  void build() override;

  level5art::Zoom zoom_;
  level5art::Sofa sofa_;
  level5art::Glue glue_;
  level5art::Rug rug_;
  level5art::Trolley trolley_;
  level5art::Curtain curtain_;
  level5art::Door door_;
  room::LockOverlay lionBird_, continents_;
  room::Location thirdPillow_, gluePlace_, keyPlace_, trolleyLocation_, doorLocation_;
};

}  // namespace level5
