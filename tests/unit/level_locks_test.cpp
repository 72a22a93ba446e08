// The locks of the game room and the garage, as their rooms build them: every pair of positions
// their two cells can hold is tried, and only the room's answers open them.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "game_fixture.h"
#include "levels/level6/level6art.h"
#include "levels/level7/level7art.h"

using testing_game::GameFixture;

namespace {

class LevelLocks : public GameFixture {};

struct Case {
  const char* lock;
  std::function<room::LockOverlay(shell::App&)> build;
  std::string first, second;              // the two cells, by name
  int positions;                          // how many positions each cell goes through
  std::set<std::pair<int, int>> answers;  // the positions of the two cells that open it
};

}  // namespace

TEST_F(LevelLocks, OnlyTheirAnswersOpenThem) {
  // clang-format off
  const Case cases[] = {
      // Boxing (2) and Sprinting (5), either way round.
      {"sports", level6art::getPuzzle1ForScreen, "text1", "text2", 7, {{2, 5}, {5, 2}}},
      // 1 (position 2) then 6 (position 7), only in that order.
      {"kings and checkers", level6art::getPuzzle2ForScreen, "text1", "text2", 10, {{2, 7}}},
      // Green (2) and red (3), either way round.
      {"bull's eye", level6art::getPuzzle3ForScreen, "colorRect1", "colorRect2", 5, {{2, 3}, {3, 2}}},
      // Honda red (1), BMW navy (4), only in that order.
      {"brands", level7art::getPuzzle1ForScreen, "text1", "text2", 5, {{1, 4}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lock);
    // Every number of taps up to one past a full round, so that every position and the way back
    // round are tried, the untouched start included.
    std::set<std::pair<int, int>> opening;
    for (int a = 0; a <= c.positions + 1; ++a)
      for (int b = 0; b <= c.positions + 1; ++b) {
        auto overlay = c.build(app_);
        auto& lock = *overlay.lock;
        auto& first = lock.cell(c.first);
        auto& second = lock.cell(c.second);
        for (int i = 0; i < a; ++i) lock.tap(first);
        for (int i = 0; i < b; ++i) lock.tap(second);
        const bool open = c.answers.count({first.listPos, second.listPos}) > 0;
        EXPECT_EQ(app_.globals.solved[lock.flag()], open) << a << " and " << b << " taps";
        if (app_.globals.solved[lock.flag()]) opening.insert({first.listPos, second.listPos});
      }
    EXPECT_EQ(opening, c.answers) << "every answer opens it";
  }
}
