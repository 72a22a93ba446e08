// Running the game: command-line options, and the two backends (a window, or the headless
// scenario runner) behind one entry point.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace engine {

struct Options {
  bool headless = false;
  std::string script;                  // headless: the scenario to run, "-" for standard input
  std::optional<std::string> dataDir;  // where "settings.json" lives
  int screenWidth = 960, screenHeight = 640;
  bool screenGiven = false;  // --screen was given: it wins over the window's remembered size
  std::optional<std::string> platform;  // the platform name the game's rules see
  std::string shotsDir = ".";
  std::optional<std::string> record;  // a window: write the session as a script to this file
  std::optional<std::string> assetsDir;
  bool trace = false;  // a window prints the trace too
  bool showHotspots = false;
  bool checkAssets = false;    // load every picture and sound the game uses, list what fails
  long long monkeyEvents = 0;  // headless: play this many random events instead of a script
  unsigned long long seed = 1;
  bool bench = false;  // timing marks on standard error; headless draws every frame a window would
  int explore = 0;     // headless: walk every state of this level instead of running a script
  std::string scriptsDir;             // where the explorer writes its runner scripts
  std::string knownFindings;          // the explorer's list of findings kept on purpose
  std::size_t exploreBound = 200000;  // the explorer stops at this many states
  bool help = false, version = false;
};

struct GameInfo {
  std::string title;         // window title
  std::string organisation;  // for the per-user data folder
  std::string application;
  std::string version;
  // The pictures of the first screen (the game's names), decoded while the window opens.
  std::vector<std::string> firstPictures;
};

// What the game supplies to the engine.
class Game {
 public:
  virtual ~Game() = default;
  // Runs start-up; scenes are installed and the first one requested here.
  virtual void start() = 0;
  // Adds the game's own fields to a dump of the observable state.
  virtual void report(nlohmann::json& dump) const = 0;
  // The monkey asks this after every event: what rule of the game is broken, or "" when none.
  // `memory` is kept by the monkey across restarts of the game, for rules about the past.
  virtual std::string brokenInvariant(nlohmann::json& memory) {
    (void)memory;
    return "";
  }
  // --explore: walks the states of a level, started as the options say; the exit status.
  virtual int explore(const Options& options) {
    (void)options;
    std::fprintf(stderr, "error: this game cannot be explored\n");
    return 2;
  }
};
using GameMaker = std::function<std::unique_ptr<Game>(Engine&)>;

// Parses the command line; on a mistake answers nothing and says why in `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
std::string usage(const std::string& program);

// Runs the game as the options say; the result is the process's exit status.
int run(int argc, char** argv, const GameInfo& info, const GameMaker& makeGame);

}  // namespace engine
