// The pieces rooms are made of: combination locks, the keypad and the briefcase.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "game_fixture.h"
#include "room/briefcase.h"
#include "room/lock.h"
#include "room/room.h"
#include "room/utility.h"

using testing_game::GameFixture;

namespace {

// Each test builds its own lock on the fixture's app, so what outlives a lock is the solved flag
// in the app's globals, which `flag` reads.
class Pieces : public GameFixture {
 protected:
  bool flag(const char* name) { return app_.globals.solved[name]; }
  // Calls the lock's own tap and looks the cell up by name each time. No touch goes through the
  // input here, so these tests say nothing about which object a finger would hit.
  void tapCell(room::CombinationLock& lock, const std::string& cell, int times = 1) {
    for (int i = 0; i < times; ++i) lock.tap(lock.cell(cell));
  }
};

}  // namespace

// Position 0 is the star and the list starts at position 1. One tap gives "A", 25 more give "Z" at
// position 26, and the next wraps to position 1, not 0.
TEST_F(Pieces, TextCellsShowStarUntilFirstTappedThenWrapAround) {
  room::CombinationLock lock(app_, "level01puzzle2Completed");
  auto& letter = lock.addTextCell("text1", 0, 0, 35, room::kLetters);
  auto& digit = lock.addTextCell("text2", 0, 0, 35, room::kDigits);
  EXPECT_EQ(letter.text->text, "*");
  tapCell(lock, "text1");
  EXPECT_EQ(letter.text->text, "A");
  tapCell(lock, "text1", 25);
  EXPECT_EQ(letter.text->text, "Z");
  tapCell(lock, "text1");
  EXPECT_EQ(letter.text->text, "A") << "never \"*\" again";
  // The digits start at "0", so the fourth tap shows "3". The star is no part of the round, which
  // is therefore ten taps long and not eleven.
  tapCell(lock, "text2", 4);
  EXPECT_EQ(digit.text->text, "3");
  tapCell(lock, "text2", 10);
  EXPECT_EQ(digit.text->text, "3") << "ten taps come back to the same digit";
}

TEST_F(Pieces, PictureCellsShowNothingThenEachPictureInTurn) {
  room::CombinationLock lock(app_, "level01puzzle1Completed");
  auto& cell = lock.addPictureCell(
      "colorRect1", 160, 70, {"assets/1.png", "assets/2.png", "assets/3.png", "assets/4.png"});
  // Called once the cell is there, which leaves the cell's square as the first child of the group
  // with the pictures over it.
  lock.addCellPictures();
  auto shown = [&] {
    std::string s;
    for (const auto& p : cell.pictures) s += p->visible ? '1' : '0';
    return s;
  };
  EXPECT_EQ(shown(), "0000");
  // Unlike a text cell, a picture cell passes through its empty state on every round: four
  // pictures and nothing make five taps, so the fifth tap shows "0000" and the sixth the first
  // picture again.
  const char* want[] = {"1000", "0100", "0010", "0001", "0000", "1000"};
  for (const char* w : want) {
    tapCell(lock, "colorRect1");
    EXPECT_EQ(shown(), w);
  }
  // The pictures lie above the cell, so a tap on them still reaches the cell.
  EXPECT_EQ(lock.group->children().front().get(), cell.square.get());
}

TEST_F(Pieces, ColourCellsCycleTheColourList) {
  room::CombinationLock lock(app_, "level02puzzle1Completed");
  auto& cell = lock.addColourCell("colorRect1", 310, 150);
  EXPECT_EQ(cell.square->fill, (engine::Color{0, 0, 0, 1}));
  tapCell(lock, "colorRect1");
  EXPECT_EQ(cell.square->fill, (engine::Color{0, 1, 0, 1}));
  // One tap and four more make five, a full round: black belongs to the cycle as its start,
  // followed by four colours.
  tapCell(lock, "colorRect1", 4);
  EXPECT_EQ(cell.square->fill, (engine::Color{0, 0, 0, 1}));
  EXPECT_TRUE(cell.square->additive);
  EXPECT_FLOAT_EQ(cell.square->cornerRadius, 10);
}

TEST_F(Pieces, TheSolvedFlagFollowsTheCellsAfterEveryTap) {
  room::CombinationLock lock(app_, "level02puzzle1Completed");
  lock.addColourCell("colorRect1", 310, 150);
  lock.addTextCell("text1", 180, 150, 35, {"Summer", "Winter", "Autumn", "Spring"});
  // Values are matched to cells in the order the cells were added: green for the colour cell,
  // "Summer" for the text cell.
  lock.solveWith({"green", "Summer"});
  tapCell(lock, "colorRect1");
  EXPECT_FALSE(flag("level02puzzle1Completed"));
  tapCell(lock, "text1");
  EXPECT_TRUE(flag("level02puzzle1Completed"));
  tapCell(lock, "text1");
  EXPECT_FALSE(flag("level02puzzle1Completed")) << "moved away from the solution";
  // From "Winter" three taps pass "Autumn" and "Spring" and wrap to "Summer". The flag is worked
  // out afresh from both cells, so a lock can be solved, lost and solved again.
  tapCell(lock, "text1", 3);
  EXPECT_TRUE(flag("level02puzzle1Completed"));
}

TEST_F(Pieces, AnUnorderedPairTakesEitherOrderButNotTheSameTwice) {
  struct Case {
    int a, b;  // taps from "*": 2 is "Africa", 4 "Oceania"
    bool solved;
  };
  // Two equal cells must fail although each of them alone shows one of the right words; {1, 3} is
  // "Asia" with "Europe", where neither fits.
  const Case cases[] = {{2, 4, true}, {4, 2, true}, {2, 2, false}, {4, 4, false}, {1, 3, false}};
  for (const auto& c : cases) {
    // A new lock for each case puts both cells back at the star, so the tap counts are positions.
    // The flag outlives the lock, but each tap rewrites it, so a true from the case before does
    // not linger.
    room::CombinationLock lock(app_, "level05puzzle1Completed");
    lock.addTextCell("text1", 0, 0, 30, {"Asia", "Africa", "Europe", "Oceania"});
    lock.addTextCell("text2", 0, 0, 30, {"Asia", "Africa", "Europe", "Oceania"});
    lock.solveWithPair("Africa", "Oceania");
    tapCell(lock, "text1", c.a);
    tapCell(lock, "text2", c.b);
    EXPECT_EQ(flag("level05puzzle1Completed"), c.solved) << c.a << "," << c.b;
  }
}

// The desktop's wheel steps a cell either way; back from the start (or the first position) is the
// last position, forward from the last is the first, and the flag follows every step.
TEST_F(Pieces, CellsStepBothWaysAndWrapAtBothEnds) {
  struct Case {
    int steps;
    int listPos;
  };
  // Backward from the untouched start, -1 lands on 26 and -6 on 21. Going on, -26 reaches 1, so
  // -27 wraps to 26 and -28 to 25; position 0 is left behind in both directions. A step of 0
  // leaves the cell untouched.
  const Case letterCases[] = {{-1, 26}, {-6, 21},  {1, 1},    {27, 1},
                              {26, 26}, {-27, 26}, {-28, 25}, {0, 0}};
  for (const auto& c : letterCases) {
    room::CombinationLock lock(app_, "level01puzzle2Completed");
    auto& letter = lock.addTextCell("text1", 0, 0, 35, room::kLetters);
    lock.step(letter, c.steps);
    EXPECT_EQ(letter.listPos, c.listPos) << c.steps;
    // Position 0 shows the star and has no entry in the list, so the lookup at `listPos - 1` is
    // made only from position 1 up.
    if (c.listPos > 0) {
      EXPECT_EQ(letter.text->text, room::kLetters[c.listPos - 1]) << c.steps;
    }
  }
  room::CombinationLock lock(app_, "level02puzzle1Completed");
  auto& colour = lock.addColourCell("colorRect1", 310, 150);
  // Cyan is the last colour, one step back from black or four forward, so a single backward step
  // is enough to solve the lock.
  lock.solveWith({"cyan"});
  lock.step(colour, -1);
  EXPECT_EQ(colour.square->fill, (engine::Color{0, 1, 1, 1})) << "back from black is cyan";
  EXPECT_TRUE(flag("level02puzzle1Completed"));
  lock.step(colour, 1);
  EXPECT_EQ(colour.square->fill, (engine::Color{0, 0, 0, 1}));
  EXPECT_FALSE(flag("level02puzzle1Completed"));
  // A wheel on a cell steps it and goes no further, whatever lies beneath.
  ASSERT_TRUE(colour.square->onWheel);
  // The cell is black again at this point, so the flag turning true proves that a wheel amount of
  // -1 went one step back to cyan. The returned true marks the wheel as handled.
  EXPECT_TRUE(colour.square->onWheel(engine::Wheel{310, 150, -1}));
  EXPECT_TRUE(flag("level02puzzle1Completed"));
}

// The flag's name is checked on construction, before there are any cells, so a misspelt name fails
// as soon as the lock is built.
TEST_F(Pieces, UnknownSolvedFlagsAreRefused) {
  EXPECT_THROW(room::CombinationLock(app_, "level03puzzle1Completed"), std::out_of_range);
}

namespace {

// Runs a keypad in a small scene of its own, with a separate root and input. `below` covers the
// whole 480 by 320 area under the pad and counts the touches that the pad lets through.
class KeypadTest : public GameFixture {
 protected:
  KeypadTest() {
    pad = room::getNumPad(app_, "*", "99");
    exitView = room::getView(app_, "assets/Background.jpg");
    // The order of insertion is the stacking order: `below` has to go in first to lie under the
    // keypad.
    root->insert(below);
    root->insert(pad);
    below->onTouch = [this](const engine::Touch& t) {
      // Began and Ended both arrive here; counting only Ended makes one press count once.
      if (t.phase == engine::Phase::Ended) ++reachedBelow;
      return true;
    };
    below->x = 240;
    below->y = 160;
    // Set after the pad was built: the keypad finds the picture to show through the globals when
    // the code is entered.
    app_.globals.exitPicture = exitView;
    // A new keypad is parked at 680, out of reach; most tests here want it already slid in.
    pad->x = 0;
  }
  // Takes digits, 'C' for clear and 'E' for enter. Any other character has no key, and the search
  // result is used without a check, so callers must keep to these.
  void press(const std::string& keys) {
    for (char k : keys) {
      const auto& key = *std::find_if(pad->keys.begin(), pad->keys.end(), [k](const auto& p) {
        return k == 'C'   ? p->Type == "clear"
               : k == 'E' ? p->Type == "enter"
                          : p->ID == std::string(1, k);
      });
      // Key positions are relative to the pad, and `pad->x` is read again for each key, so a press
      // also lands while the pad is parked or sliding.
      touch(pad->x + key->x, key->y);
    }
  }
  void touch(float x, float y) {
    input.touch(engine::Phase::Began, x, y);
    input.touch(engine::Phase::Ended, x, y);
  }
  engine::GroupPtr root = std::make_shared<engine::Group>();
  engine::Input input{root};
  std::shared_ptr<engine::Rect> below = std::make_shared<engine::Rect>(480, 320);
  std::shared_ptr<room::Keypad> pad;
  room::PicturePtr exitView;
  int reachedBelow = 0;
};

}  // namespace

// Parking is a matter of place and not of visibility: x 680 lies beyond the right edge while
// `visible` stays true. The twelve keys are ten digits, clear and enter.
TEST_F(KeypadTest, IsBuiltParkedVisibleAndEmpty) {
  auto fresh = room::getNumPad(app_, "*", "2887");
  EXPECT_EQ(fresh->x, 680);
  EXPECT_TRUE(fresh->visible);
  EXPECT_EQ(fresh->display->text, "");
  EXPECT_EQ(fresh->keys.size(), 12u);
  EXPECT_EQ(fresh->keys[8]->ID, "9");
  EXPECT_EQ(fresh->keys[8]->x, 212);
}

TEST_F(KeypadTest, TheRightCodeShowsTheExitPictureBumpsTheSetCountersAndHides) {
  struct Case {
    bool puzzle1, puzzle2;
    int check, check2;
  };
  // `puzzle1` lets the code add one to `check`, and `puzzle2` does the same for `check2`. With
  // neither raised, the right code still shows the picture but counts nothing.
  const Case cases[] = {
      {true, false, 1, 0}, {false, true, 0, 1}, {true, true, 1, 1}, {false, false, 0, 0}};
  for (const auto& c : cases) {
    auto& g = app_.globals;
    g.check = g.check2 = 0;
    g.puzzle1 = c.puzzle1;
    g.puzzle2 = c.puzzle2;
    exitView->visible = false;
    pad->visible = true;
    // All cases share one pad, and a solved pad is hidden with its code still displayed. Without
    // this reset the next case would type on to "9999", a wrong code.
    pad->display->text.clear();
    press("99E");
    EXPECT_TRUE(exitView->visible);
    EXPECT_FALSE(pad->visible);
    EXPECT_EQ(g.check, c.check);
    EXPECT_EQ(g.check2, c.check2);
    EXPECT_FALSE(g.puzzle1 || g.puzzle2);
    EXPECT_EQ(pad->display->text, "99") << "the display keeps the code";
    EXPECT_EQ(pad->x, 0);
  }
  // The last case has left the pad hidden at x 0 with "99" displayed, so this press falls where
  // the key is and still adds no digit.
  press("9");
  EXPECT_EQ(pad->display->text, "99") << "a solved keypad ignores touches";
}

TEST_F(KeypadTest, WrongCodesEmptyTheDisplayAndLongInputNeverMatches) {
  // The whole display is compared, and only on enter: "999" contains the code 99 yet counts as
  // wrong.
  press("999");
  EXPECT_EQ(pad->display->text, "999");
  press("E");
  EXPECT_EQ(pad->display->text, "");
  EXPECT_TRUE(pad->visible);
  press("E");
  EXPECT_EQ(pad->display->text, "") << "enter on an empty display is a wrong code";
  EXPECT_FALSE(exitView->visible);
  press("12345678901234567890");
  EXPECT_EQ(pad->display->text.size(), 20u) << "no length limit";
  // All 20 digits are kept, but only the last 11 are drawn, so the drawn text must not be taken
  // for what was typed.
  EXPECT_EQ(pad->display->drawn(), "01234567890")
      << "the last digits typed, as many as the glass holds";
  EXPECT_LE(pad->display->extent().width, 240);
  EXPECT_EQ(reachedBelow, 0) << "digit and enter keys take their touches";
}

TEST_F(KeypadTest, ClearParksTheKeypadResetsTheFlagsAndLetsItsTouchGoOn) {
  app_.globals.puzzle1 = app_.globals.puzzle2 = true;
  // Of the three presses only the clear key's reaches `below`, hence a count of 1. With both flags
  // lowered, a right code entered afterwards would add to neither counter.
  press("12C");
  EXPECT_EQ(pad->display->text, "");
  EXPECT_EQ(pad->x, 680);
  EXPECT_FALSE(app_.globals.puzzle1 || app_.globals.puzzle2);
  EXPECT_EQ(reachedBelow, 1);
  // A touch on the keypad's picture between keys reaches what lies beneath as well.
  pad->x = 0;
  touch(120, 300);
  EXPECT_EQ(reachedBelow, 2);
}

class BriefcaseTest : public GameFixture {
 protected:
  room::Briefcase bag{
      app_, {{"a", 1, "assets/1.png", "assets/Background.jpg"}, {"b", 2, "assets/2.png", ""}}};
};

TEST_F(BriefcaseTest, SitsAtTheRightEdgeCollapsedWithEverythingHidden) {
  EXPECT_EQ(bag.status, "collapsed");
  EXPECT_EQ(bag.group->y, -270);
  EXPECT_FLOAT_EQ(bag.button->x, 455);
  EXPECT_FLOAT_EQ(bag.button->y, 271);
  EXPECT_FLOAT_EQ(bag.helpIcon->y, 226);
  EXPECT_FALSE(bag.item("a").icon->visible);
  EXPECT_FALSE(bag.item("a").closeUp->visible);
  EXPECT_EQ(bag.item("b").closeUp, nullptr);
  EXPECT_EQ(bag.slots->children().size(), 5u);
  EXPECT_THROW(bag.item("c"), std::out_of_range);
}

TEST_F(BriefcaseTest, TheButtonSlidesWithOvershootAndTurnsRoundMidWay) {
  bag.toggle();
  EXPECT_EQ(bag.status, "expanded");
  // y grows downwards, so the lowest place reached is the greatest y. Sampling every 10 ms is what
  // catches the overshoot, since the group is back at exactly 0 once the slide ends.
  float lowest = -270;
  for (int t = 0; t < 300; t += 10) {
    wait(10);
    lowest = std::max(lowest, bag.group->y);
  }
  wait(10);
  EXPECT_GT(lowest, 0) << "overshoots on the way down";
  EXPECT_EQ(bag.group->y, 0);
  bag.toggle();
  wait(100);
  const float midway = bag.group->y;
  bag.toggle();  // turned round before the first tween has ended: the last one started wins
  EXPECT_EQ(app_.stash.transitionStash.size(), 2u);
  // Long enough for both slides to end. Had the collapsing one had the last word, y would be back
  // at -270.
  wait(400);
  EXPECT_EQ(bag.group->y, 0);
  EXPECT_LT(midway, 0);
}

// A solution names what each cell shows; the lock keeps positions and compares them.
TEST_F(Pieces, SolutionsAreDeclaredByWhatTheCellsShow) {
  struct Case {
    const char* value;
    int taps;  // from the cell's start to that value
  };
  // A picture is named by its file name without folder and extension; the empty state goes by "no
  // picture" and may be a solution too.
  const Case pictures[] = {{"cat", 1}, {"lion", 4}, {"no picture", 0}};
  for (const auto& c : pictures) {
    room::CombinationLock lock(app_, "level01puzzle1Completed");
    lock.addPictureCell("colorRect1", 0, 0,
                        {"assets/level1/cat.jpg", "assets/level1/dog.jpg", "assets/level1/fish.jpg",
                         "assets/level1/lion.jpg"});
    lock.solveWith({c.value});
    // Five positions make a round, so "lion" takes 4 + 5 = 9 taps and ends on position 4. The
    // extra round also gives "no picture" some taps, after which the lock checks its cells.
    tapCell(lock, "colorRect1", c.taps + 5);  // a whole round and on
    EXPECT_TRUE(flag("level01puzzle1Completed")) << c.value;
  }
  const Case colours[] = {{"black", 0}, {"green", 1}, {"cyan", 4}};
  for (const auto& c : colours) {
    room::CombinationLock lock(app_, "level02puzzle1Completed");
    lock.addColourCell("colorRect1", 0, 0);
    lock.addColourWordCell("text1", 0, 0, "Honda");
    lock.addTextCell("text2", 0, 0, 35, room::kLetters);
    lock.addTextCell("text3", 0, 0, 35, room::kDigits);
    // One value for each cell, in the order they were added. "U" is the 21st letter, hence 21 taps
    // below.
    lock.solveWith({c.value, "steel blue", "U", "4"});
    // For black this is no tap at all: an untouched colour cell already counts as showing black,
    // and the taps on the other cells bring the check about.
    tapCell(lock, "colorRect1", c.taps);
    tapCell(lock, "text1", 4);
    tapCell(lock, "text2", 21);
    tapCell(lock, "text3", 4);
    EXPECT_FALSE(flag("level02puzzle1Completed")) << "\"4\" is the fifth digit";
    tapCell(lock, "text3");
    EXPECT_TRUE(flag("level02puzzle1Completed")) << c.value;
  }
}

TEST_F(Pieces, ASolutionACellCannotShowIsRefused) {
  room::CombinationLock lock(app_, "level02puzzle1Completed");
  lock.addColourCell("colorRect1", 0, 0);
  lock.addTextCell("text1", 0, 0, 35, {"Summer", "Winter"});
  EXPECT_THROW(lock.solveWith({"green", "Spring"}), std::invalid_argument);
  EXPECT_THROW(lock.solveWith({"Summer", "green"}), std::invalid_argument) << "cells in order";
  EXPECT_THROW(lock.solveWith({"green"}), std::invalid_argument) << "one value per cell";
  EXPECT_THROW(lock.solveWith({"*", "Summer"}), std::invalid_argument) << "no cell stays unset";
  // Positions are what the lock compares, and "Asia" is at 1 in one list and at 2 in the other. A
  // swapped pair of positions would then mean other words, so differing lists are refused.
  room::CombinationLock pair(app_, "level05puzzle2Completed");
  pair.addTextCell("text1", 0, 0, 30, {"Asia", "Africa"});
  pair.addTextCell("text2", 0, 0, 30, {"Africa", "Asia"});
  EXPECT_THROW(pair.solveWithPair("Asia", "Africa"), std::invalid_argument)
      << "either order needs one list";
}

TEST_F(Pieces, PictureCluesShowWithinTheLockAboveItsCellsAndTakeNoTouches) {
  room::CombinationLock lock(app_, "level10puzzle2Completed");
  lock.addTextCell("text1", 205, 150, 35, room::kDigits);
  auto flower = app_.engine.newPicture("assets/1.png", 50, 50);
  // Hidden beforehand, so that being visible afterwards can only come from `addPictureClue`.
  flower->visible = false;
  lock.addPictureClue(flower, 205, 100);
  EXPECT_TRUE(flower->visible);
  EXPECT_EQ(flower->parent(), lock.group.get());
  EXPECT_EQ(lock.group->children().back(), flower);
  EXPECT_FALSE(flower->onTouch || flower->onTap);
  // The clue's own `visible` is true; `visibleOnScreen` also takes the groups above it into
  // account, and the lock's group is not showing yet.
  EXPECT_FALSE(flower->visibleOnScreen()) << "hidden with its lock";
}

TEST_F(KeypadTest, TheClearKeyStopsItsOwnSlideOnly) {
  pad->x = 680;
  auto other = room::getNumPad(app_, "*", "27");
  root->insert(other);
  room::slideIn(app_, pad);
  // Stops the slide part way: the pad is near enough to be pressed, but its tween is still running
  // and would carry it on to 0.
  wait(250);
  ASSERT_LT(pad->x, 200);
  room::slideIn(app_, other);  // a fresh keypad slid in by the same touch goes on sliding
  // `other` lies above `pad` but has had no time to leave its parking place, so the touch finds
  // the clear key of `pad`.
  press("C");
  EXPECT_EQ(pad->x, 680);
  // Outlasts both slides, so a tween of `pad` that had survived the clear key would show up as x
  // 0.
  wait(400);
  EXPECT_EQ(pad->x, 680) << "parked for good, not brought back by its slide";
  EXPECT_EQ(other->x, 0);
  EXPECT_EQ(app_.stash.transitionStash.count("MVN"), 1u);
}

// A colour-blind player tells the colours apart by their marks: one shape each, none for black.
TEST_F(Pieces, ColourCellsMarkEachColourButBlackWithAShapeOfItsOwn) {
  room::CombinationLock lock(app_, "level02puzzle1Completed");
  auto& cell = lock.addColourCell("colorRect1", 310, 150);
  ASSERT_EQ(cell.marks.size(), 4u);
  const char* want[] = {"0000", "1000", "0100", "0010", "0001", "0000"};  // from black, per tap
  // The marks are compared before the tap, so entry 0 is the untouched black cell and entry 5 is
  // black again after a full round.
  for (int taps = 0; taps < 6; ++taps) {
    std::string shown;
    for (const auto& m : cell.marks) shown += m->visible ? '1' : '0';
    EXPECT_EQ(shown, want[taps]) << taps << " taps";
    tapCell(lock, "colorRect1");
  }
  for (const auto& m : cell.marks) {
    EXPECT_FALSE(m->onTouch || m->onTap) << "a tap on a mark reaches its cell";
    EXPECT_EQ(m->x, 310);
    EXPECT_LT(m->width, cell.square->width);
  }
  // A set drops equal entries, so four marks leave four entries only if each differs from the
  // others in width, height, corner radius or rotation; the same square turned would count as
  // another shape.
  std::set<std::tuple<float, float, float, float>> shapes;
  for (const auto& m : cell.marks)
    shapes.insert({m->width, m->height, m->cornerRadius, m->rotation});
  EXPECT_EQ(shapes.size(), 4u) << "no two colours share a shape";
}
