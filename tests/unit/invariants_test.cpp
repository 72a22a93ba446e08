// The rules the monkey checks after every event: each one must see the fault it is there for.
#include <gtest/gtest.h>

#include <fstream>

#include "game_fixture.h"

using testing_game::GameFixture;

namespace {

class Invariants : public GameFixture {
 protected:
  std::string broken() { return app_.brokenInvariant(memory); }
  nlohmann::json memory;
};

}  // namespace

TEST_F(Invariants, HoldOnAFreshGame) { EXPECT_EQ(broken(), ""); }

TEST_F(Invariants, ALevelClosedAgainIsCaught) {
  app_.settings.record.levelData[1].open = true;
  app_.settings.save();
  EXPECT_EQ(broken(), "");
  app_.settings.record.levelData[1].open = false;
  app_.settings.save();
  EXPECT_EQ(broken(), "level 2 was open and is closed again");
}

TEST_F(Invariants, ASettingsFileThatIsNotWholeIsCaught) {
  std::ofstream(data_ / "settings.json") << R"({"soundOn": true, "levelData": [)";
  EXPECT_EQ(broken(), "settings.json does not parse as a JSON object");
  std::ofstream(data_ / "settings.json") << R"({"levelData": [{"open": true}]})";
  EXPECT_EQ(broken(), "settings.json does not hold ten level records");
}

TEST_F(Invariants, TheLoadingScreenOverAScreenWaitingForInputIsCaught) {
  app_.globals.loadingScreen->visible = true;
  EXPECT_EQ(broken(), "the loading screen is up while menu waits for input");
  // While a room completes, the loading screen is meant to be up.
  app_.stash.registerTimer("WTA", engine_.clock.after(500, [] {}));
  EXPECT_EQ(broken(), "");
}
