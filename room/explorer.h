// The explorer: walks every state a player can reach in a room, breadth first, by snapshots of the
// room's own model taken and restored in one process (no picture is decoded), and reports whether
// the exit can be reached, the shortest way there, the dead ends, the content that can be lost
// for good and the hotspots that never act. A player's moves are taps, as the scenario runner
// plays them; after each move the clock runs until nothing is pending, so races between timers
// lie outside what it sees.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "shell/app.h"

namespace room {

class Room;

// A tap of a move; after some (the briefcase's button) the clock runs until nothing is pending.
struct Tap {
  float x, y;
  bool settles = false;
  long long waitMs = 0;  // how long the clock ran after it (filled when played)
};

// One move of a player: the taps that make it, then the clock run until nothing is pending.
struct Move {
  std::string what;  // "row 2 of 15_doorclose.jpg", "keypad: the code 99", "OK of ..."
  std::vector<Tap> taps;
  long long waitMs = 0;  // how long the clock ran after the taps (filled when played)
  int hotspot = -1;      // the table row (or the exit) the move acts through, if any
};

// A dead end or a loss of content, by the move that leads into it and where it is made.
struct Finding {
  std::string what;        // the move and the view it is made on
  std::string detail;      // how many states it leads to, or what is lost
  std::vector<Move> path;  // the shortest way there from the room's first frame
};

struct Exploration {
  bool room = true;  // false when the level is not a room (yet)
  std::size_t states = 0;
  std::size_t bound = 0;
  bool bounded = false;         // the search stopped at the bound: what it says is incomplete
  std::vector<Move> lastFound;  // when bounded: the way to the last state found, to see what grows
  bool exitReachable = false;
  std::vector<Move> shortest;  // the last move taps the exit
  std::size_t deadStates = 0;
  std::vector<Finding> deadEnds, lost;
  std::vector<std::string> idleHotspots;
  // Replaying a path in a fresh room did not lead to the state the explorer restored: the room
  // keeps state that its snapshot misses (see Room::keep).
  std::vector<std::string> snapshotProblems;
};

// Walks the room that `enter` shows fresh (called once to start, and again to replay the paths
// it reports). The search stops at `bound` states.
Exploration explore(shell::App& app, const std::function<Room*()>& enter,
                    std::size_t bound = 200000);

// Enters level `level` from the main menu through the level select, as a player would (levels
// closed on a fresh install are opened first); nullptr when the level is not a room.
Room* enterFromMenu(shell::App& app, int level);

// A runner script that plays `path` in level `level` from the main menu, and the .setup that
// opens the level first ("" for the levels open on a fresh install).
std::string runnerScript(int level, const std::vector<Move>& path, bool exits);
std::string runnerSetup(int level);

// --explore N: explores level N, prints the report, writes its scripts into --scripts DIR, and
// holds its findings against the --known file. Exit status 0 when nothing unknown was found, 1
// when something was, 2 on a mistake, 77 when the level is not a room yet.
int exploreCommand(shell::App& app, const engine::Options& options);

}  // namespace room
