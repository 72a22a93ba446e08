// What the last rooms reset when they are entered, whatever the run left behind.
#include <gtest/gtest.h>

#include "game_fixture.h"

using testing_game::GameFixture;

class LevelEntry : public GameFixture {};

TEST_F(LevelEntry, TheLastRoomsResetTheirCountersAndOnlyTheFlagsTheyOwn) {
  struct Case {
    const char* scene;
    std::vector<std::pair<const char*, bool>> flagsAfter;
  };
  const Case cases[] = {
      // The kitchen leaves its lock's flag to the level select.
      {"level9", {{"level09puzzle1Completed", true}}},
      // The bedroom's first lock starts unsolved; its second and third are left as they are.
      {"level10",
       {{"level10puzzle1Completed", false},
        {"level10puzzle2Completed", true},
        {"level10puzzle3Completed", true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    enter("menu");
    auto& g = app_.globals;
    g.check = g.check2 = 4;
    for (const auto& [flag, after] : c.flagsAfter) g.solved[flag] = true;
    enter(c.scene);
    ASSERT_EQ(engine_.scenes->current(), c.scene);
    EXPECT_EQ(g.check, 0);
    EXPECT_EQ(g.check2, 0);
    for (const auto& [flag, after] : c.flagsAfter) EXPECT_EQ(g.solved[flag], after) << flag;
  }
}
