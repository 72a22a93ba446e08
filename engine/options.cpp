/*
 * Builds the help text and reads the command line into Options. parseOptions works in two passes:
 * the loop takes the arguments one by one and checks each value alone, then the tests after it
 * check which options go together. The first problem ends the parse with a message in `error` and
 * no result. When an option is repeated, the last value wins.
 */
#include <cstdlib>
#include <sstream>

#include "engine/app.h"

namespace engine {

// The text is written by hand, apart from parseOptions, so a new option or a changed default has
// to be entered here too. Neighbouring literals join into one string: a piece without "\n" at its
// end continues on the same printed line.
std::string usage(const std::string& program) {
  std::ostringstream out;
  out << "usage: " << program
      << " [--headless --script FILE] [--data-dir DIR] [--screen WxH]\n"
         "       [--platform NAME] [--shots DIR] [--assets DIR] [--trace] [--show-hotspots]\n"
         "       [--record FILE]\n"
         "       [--check-assets] [--monkey N [--seed S]] [--help] [--version]\n"
         "       [--explore N [--scripts DIR] [--known FILE] [--bound STATES]]\n"
         "\n"
         "  --headless        no window, no audio device, a virtual clock driven by the script\n"
         "  --script FILE     the scenario to run headless (- reads standard input)\n"
         "  --data-dir DIR    where settings.json is kept (default: the per-user app folder)\n"
         "  --screen WxH      screen size in device pixels, kept for the whole run; a window "
         "opens\n"
         "                    at that size and shows it scaled when resized (default 960x640)\n"
         "  --platform NAME   the platform the game's rules see (Android, iPhone OS, ...)\n"
         "  --shots DIR       where the script's shot command writes its pictures\n"
         "  --assets DIR      the baked assets folder (default: assets next to the program)\n"
         "  --trace           in a window, print the trace of observable effects too\n"
         "  --record FILE     in a window, write the session as a script the headless runner\n"
         "                    replays, and the settings it started from as FILE.setup\n"
         "  --show-hotspots   outline every hotspot of the rooms' pictures\n"
         "  --check-assets    load every picture and sound of every screen, list what fails\n"
         "  --monkey N        headless: play N random events and check the game's rules after "
         "each\n"
         "  --seed S          the monkey's seed (default 1)\n"
         "  --bench           timing marks on standard error, for the benchmarks (headless,\n"
         "                    every frame is drawn and the sounds are loaded as in a window)\n"
         "  --explore N       walk every state a player can reach in level N and report\n"
         "                    the way out, dead ends, lost content and idle hotspots\n"
         "  --scripts DIR     where --explore writes runner scripts of what it found\n"
         "  --known FILE      findings kept on purpose, which do not fail --explore\n"
         "  --bound STATES    --explore stops at this many states (default 200000)\n";
  return out.str();
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Moves i past the value, so the loop does not read it as an option. The next argument is
    // taken as it stands, even with a leading dash, which is what lets "--script -" name standard
    // input.
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      into = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--trace") {
      o.trace = true;
    } else if (arg == "--show-hotspots") {
      o.showHotspots = true;
    } else if (arg == "--bench") {
      o.bench = true;
    } else if (arg == "--check-assets") {
      o.checkAssets = true;
    } else if (arg == "--monkey" || arg == "--seed" || arg == "--explore" || arg == "--bound") {
      if (!value(v)) return std::nullopt;
      char* end = nullptr;
      const unsigned long long n = std::strtoull(v.c_str(), &end, 10);
      // Each test catches a different case: an empty value parses without leaving anything over,
      // "12x" leaves end at the x, and strtoull would accept "-5" and wrap it to a huge number.
      if (v.empty() || *end || v[0] == '-') {
        error = arg + " wants a whole number";
        return std::nullopt;
      }
      // Zero is a valid seed, and zero monkey events means no monkey run, since the tests below
      // ask for more than 0.
      if (arg == "--monkey") {
        o.monkeyEvents = static_cast<long long>(n);
      } else if (arg == "--seed") {
        o.seed = n;
      } else if (arg == "--bound") {
        if (n == 0) {
          error = "--bound wants at least one state";
          return std::nullopt;
        }
        o.exploreBound = static_cast<std::size_t>(n);
      } else {
        // Zero is refused because explore > 0 is how the tests below tell that the option was
        // given.
        if (n < 1) {
          error = "--explore wants a level number";
          return std::nullopt;
        }
        o.explore = static_cast<int>(n);
      }
    } else if (arg == "--scripts") {
      if (!value(o.scriptsDir)) return std::nullopt;
    } else if (arg == "--known") {
      if (!value(o.knownFindings)) return std::nullopt;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (arg == "--shots") {
      if (!value(o.shotsDir)) return std::nullopt;
    } else if (arg == "--data-dir") {
      if (!value(v)) return std::nullopt;
      o.dataDir = v;
    } else if (arg == "--platform") {
      if (!value(v)) return std::nullopt;
      o.platform = v;
    } else if (arg == "--record") {
      if (!value(v)) return std::nullopt;
      o.record = v;
    } else if (arg == "--assets") {
      if (!value(v)) return std::nullopt;
      o.assetsDir = v;
    } else if (arg == "--screen") {
      if (!value(v)) return std::nullopt;
      int w = 0, h = 0;
      char x = 0, rest = 0;
      std::istringstream in(v);
      // For "1136x640" the reads give 1136, 'x' and 640, and the read into rest must then fail.
      // "1136x640p" is refused because rest picks up the p. Both sides must lie between 1 and
      // 16384.
      if (!(in >> w >> x >> h) || x != 'x' || in >> rest || w < 1 || h < 1 || w > 16384 ||
          h > 16384) {
        error = "--screen wants WxH in device pixels, e.g. 1136x640";
        return std::nullopt;
      }
      o.screenWidth = w;
      o.screenHeight = h;
      // Tells a size that was asked for from the default, even when the two are equal.
      o.screenGiven = true;
    } else {
      error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  // The order of the tests from here on matters: the early returns for the monkey and for
  // exploring skip the later ones, which would demand a script.
  if (o.monkeyEvents > 0 && !o.headless) {
    error = "--monkey needs --headless";
    return std::nullopt;
  }
  if (o.record && (o.headless || o.checkAssets)) {
    error = "--record needs a window (it writes what a player does there)";
    return std::nullopt;
  }
  // Returns before the --script test, since a headless monkey run makes its own events and needs
  // no script.
  if (o.monkeyEvents > 0) return o;
  if (o.explore > 0) {
    if (!o.script.empty() || o.checkAssets) {
      error = "--explore goes with neither --script nor --check-assets";
      return std::nullopt;
    }
    // Exploring switches headless on by itself, so "--explore 3" is enough on its own.
    o.headless = true;
    return o;
  }
  if (!o.script.empty() && !o.headless) {
    error = "--script needs --headless";
    return std::nullopt;
  }
  // Checking assets is the one remaining headless run that needs no script.
  if (o.headless && o.script.empty() && !o.checkAssets) {
    error = "--headless needs --script FILE";
    return std::nullopt;
  }
  return o;
}

}  // namespace engine
