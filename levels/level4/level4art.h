// Level 4's pictures: the toy room with its doll, pillow, star chest, lion, cake, three wall
// pictures and door.
#pragma once

#include <memory>

#include "room/briefcase.h"
#include "room/lock.h"
#include "room/room.h"

namespace level4art {

using room::PicturePtr;

std::unique_ptr<room::Briefcase> getBriefcase(shell::App& app);

struct Views {
  PicturePtr main, mainDollInShoes, pillow, shoes, key, keyTaken, doll, dollInShoes, lockedBox,
      openBox, lion, lionTag, leftPicture, middlePicture, rightPicture, cake, door, openDoor;
};
// Every view in stacking order; only the main room is visible.
Views getViews(shell::App& app);

// "Sight": one colour cell, the colour of the doll's eyes.
room::LockOverlay getPuzzle1ForScreen(shell::App& app);
// The three wall pictures in their order on the wall; its OK button and the code it reveals, "97".
room::LockOverlay getPuzzle2ForScreen(shell::App& app);
// "Lion + Candles": the lion's name and the cake's candles, five letters and two digits.
room::LockOverlay getPuzzle3ForScreen(shell::App& app);

}  // namespace level4art
