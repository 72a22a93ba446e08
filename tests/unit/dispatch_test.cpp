// Touch dispatch: topmost first, handled stops, invisible skipped, taps apart from touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"

using namespace engine;

namespace {

// A root group with its own input and a log of what was delivered. The root is declared before the
// input, which is built from it. The handlers keep a pointer to the stage, so it must stay in
// place while its boxes can be touched.
struct Stage {
  GroupPtr root = std::make_shared<Group>();
  Input input{root};
  std::vector<std::string> log;

  // Adds a box centred on x, y: 50, 50 with size 100 by 100 covers 0 to 100 both ways. It goes in
  // last, and so on top, of the given group or of the root when there is none.
  std::shared_ptr<Rect> box(const std::string& name, float x, float y, float w, float h,
                            bool handles, GroupPtr into = nullptr) {
    auto r = std::make_shared<Rect>(w, h);
    r->name = name;
    r->x = x;
    r->y = y;
    // The name and the answer are captured by value because the handler runs long after box() has
    // returned.
    r->onTouch = [this, name, handles](const Touch& t) {
      const char* phase = t.phase == Phase::Began   ? "began"
                          : t.phase == Phase::Moved ? "moved"
                                                    : "ended";
      log.push_back(name + " " + phase);
      return handles;
    };
    (into ? into : root)->insert(r);
    return r;
  }
};

// A handler that returns false passes the touch down to the next box; one that returns true ends
// the walk. In the first stage all three are reached, in the second only the top one.
TEST(Dispatch, TopmostFirstAndHandledStops) {
  Stage s;
  s.box("bottom", 50, 50, 100, 100, true);
  s.box("middle", 50, 50, 100, 100, false);
  s.box("top", 50, 50, 100, 100, false);
  s.input.touch(Phase::Began, 50, 50);
  s.input.touch(Phase::Ended, 50, 50);
  EXPECT_EQ(s.log, (std::vector<std::string>{"top began", "middle began", "bottom began",
                                             "top ended", "middle ended", "bottom ended"}));

  Stage t;
  t.box("bottom", 50, 50, 100, 100, false);
  t.box("top", 50, 50, 100, 100, true);
  t.input.touch(Phase::Began, 50, 50);
  EXPECT_EQ(t.log, (std::vector<std::string>{"top began"}));
}

// Both hidden boxes lie above the floor and would take the touch if they were asked. The second is
// itself visible: its group's flag alone shuts it out.
TEST(Dispatch, InvisibleObjectsAndGroupsReceiveNothing) {
  Stage s;
  s.box("floor", 50, 50, 100, 100, true);
  auto hidden = s.box("hidden", 50, 50, 100, 100, true);
  hidden->visible = false;
  auto group = std::make_shared<Group>();
  s.root->insert(group);
  s.box("inHiddenGroup", 50, 50, 100, 100, true, group);
  group->visible = false;
  s.input.touch(Phase::Began, 50, 50);
  EXPECT_EQ(s.log, (std::vector<std::string>{"floor began"}));
}

// The cover is on top and under the finger, but with no onTouch set it does not block the view.
TEST(Dispatch, ObjectsWithoutHandlersLetTouchesThrough) {
  Stage s;
  s.box("view", 50, 50, 100, 100, true);
  auto cover = std::make_shared<Rect>(100, 100);
  cover->x = cover->y = 50;
  s.root->insert(cover);
  s.input.touch(Phase::Began, 50, 50);
  EXPECT_EQ(s.log, (std::vector<std::string>{"view began"}));
}

TEST(Dispatch, GroupOffsetsMoveChildren) {
  Stage s;
  auto group = std::make_shared<Group>();
  // The key's place on screen is 680 + 165 = 845, so a touch at 165 misses it until the group
  // moves back to 0.
  group->x = 680;
  s.root->insert(group);
  s.box("key", 165, 115, 57, 57, true, group);
  s.input.touch(Phase::Began, 165, 115);
  EXPECT_TRUE(s.log.empty()) << "parked off-screen";
  group->x = 0;
  // No touch focus: the touch ends on whatever lies under its end point by then.
  s.input.touch(Phase::Ended, 165, 115);
  EXPECT_EQ(s.log, (std::vector<std::string>{"key ended"}));
  // The touch was used up by the first ended phase, so the log does not grow.
  s.input.touch(Phase::Ended, 165, 115);
  EXPECT_EQ(s.log.size(), 1u) << "an ended phase with no touch down is ignored";
}

// The cell has no touch handler and the view no tap handler. Beginning and ending a touch on the
// cell makes no tap by itself; the one counted comes from the explicit tap() call.
TEST(Dispatch, TapsGoOnlyToTapHandlersAndTouchesOnlyToTouchHandlers) {
  Stage s;
  s.box("view", 50, 50, 100, 100, true);
  auto cell = std::make_shared<Rect>(20, 20);
  cell->x = cell->y = 50;
  int taps = 0;
  cell->onTap = [&](const Tap&) {
    ++taps;
    return true;
  };
  s.root->insert(cell);
  s.input.touch(Phase::Began, 50, 50);
  s.input.touch(Phase::Ended, 50, 50);
  s.input.tap(50, 50);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(s.log, (std::vector<std::string>{"view began", "view ended"}));
}

// The boxes cover x 0 to 50 and 50 to 100. Began at 25 goes to the left one, ended at 75 to the
// right one, which never saw the touch begin.
TEST(Dispatch, EachPhaseIsHitTestedAtItsOwnPoint) {
  Stage s;
  s.box("left", 25, 50, 50, 100, true);
  s.box("right", 75, 50, 50, 100, true);
  s.input.touch(Phase::Began, 25, 50);
  s.input.touch(Phase::Ended, 75, 50);
  EXPECT_EQ(s.log, (std::vector<std::string>{"left began", "right ended"}));
}

TEST(Dispatch, ModalLayerTakesEverythingAndDropsTheTouchUnderWay) {
  Stage s;
  s.box("view", 50, 50, 100, 100, true);
  auto modal = std::make_shared<Group>();
  s.root->insert(modal);
  s.input.touch(Phase::Began, 50, 50);
  // Set in the middle of a touch: the ended phase that follows reaches nobody, though the view
  // still lies under it. Only a new touch, begun after this, is delivered, and only inside the
  // modal group.
  s.input.setModal(modal);
  s.input.touch(Phase::Ended, 50, 50);
  s.box("dialog", 50, 50, 100, 100, true, modal);
  s.input.touch(Phase::Began, 50, 50);
  s.input.touch(Phase::Ended, 50, 50);
  EXPECT_EQ(s.log, (std::vector<std::string>{"view began", "dialog began", "dialog ended"}));
}

TEST(Dispatch, ScrollViewKeepsATouchOnceItMovesAndClampsItsContent) {
  Stage s;
  // A viewport of 400 by 300 over content 500 high, so scrollY can run from 0 to 300 - 500 = -200.
  auto panel = std::make_shared<ScrollView>(400, 300, 400, 500);
  panel->x = 80;
  panel->y = 10;
  s.root->insert(panel);
  auto button = s.box("button", 100, 115, 57, 57, false, panel);
  // On screen the button is shifted by the panel's corner.
  s.input.touch(Phase::Began, 180, 125);
  // The finger goes from 125 to 25, so the content follows by -100. The button saw the touch
  // begin, but once the finger moves the panel keeps the touch and the button gets neither moved
  // nor ended.
  s.input.touch(Phase::Moved, 180, 75);
  s.input.touch(Phase::Moved, 180, 25);
  s.input.touch(Phase::Ended, 180, 25);
  EXPECT_EQ(s.log, (std::vector<std::string>{"button began"}));
  EXPECT_FLOAT_EQ(panel->scrollY, -100);

  // This drag asks for another -500 on top of -100; the end of the content stops it at -200.
  s.input.touch(Phase::Began, 200, 300);
  s.input.touch(Phase::Moved, 200, 250);
  s.input.touch(Phase::Moved, 200, -200);
  s.input.touch(Phase::Ended, 200, -200);
  EXPECT_FLOAT_EQ(panel->scrollY, -200) << "clamped to the content's end";

  s.log.clear();
  // The button is now drawn at 125 - 200 = -75, above the panel's top edge at 10, so a touch right
  // on it must miss.
  s.input.touch(Phase::Began, 180, 125 - 200);
  EXPECT_TRUE(s.log.empty()) << "content scrolled out of the viewport is not hit";
  s.input.touch(Phase::Ended, 180, 125 - 200);
}

// The box reaches 20 units sideways from its centre and 5 up and down. A quarter turn swaps the
// two, so the point 15 away is inside along the other axis.
TEST(Dispatch, RotatedPicturesHitByTheirTurnedBox) {
  auto r = std::make_shared<Rect>(40, 10);
  r->x = r->y = 0;
  EXPECT_TRUE(r->hits(15, 0));
  EXPECT_FALSE(r->hits(0, 15));
  r->rotation = -90;
  EXPECT_FALSE(r->hits(15, 0));
  EXPECT_TRUE(r->hits(0, 15));
}

}  // namespace

// Without fonts a character is 0.6 of the size wide: size 10 gives 6 units a character.
TEST(Text, AWidthLimitDrawsTheEndThatFitsAndKeepsTheWholeText) {
  struct Case {
    const char* text;
    float maxWidth;
    const char* drawn;
  };
  // With 6 units a character, 30 holds five and keeps "45678", while 29.9 holds only four. A limit
  // of 0 means no limit, and one too narrow for a single character draws nothing. The two-byte é
  // is kept whole, not cut between its bytes.
  const Case cases[] = {{"12345678", 0, "12345678"},
                        {"12345678", 30, "45678"},
                        {"12345", 30, "12345"},
                        {"123456", 29.9f, "3456"},
                        {"", 30, ""},
                        {"12\xc3\xa9", 12, "\xc3\xa9"},
                        {"1234567", 1, ""}};
  for (const auto& c : cases) {
    Text t(c.text, Font::Regular, 10);
    t.maxWidth = c.maxWidth;
    EXPECT_EQ(t.drawn(), c.drawn) << c.text << " in " << c.maxWidth;
    EXPECT_EQ(t.text, c.text);
    // With no limit set the bound is a number far beyond any width here.
    EXPECT_LE(t.extent().width, c.maxWidth > 0 ? c.maxWidth : 1e9f);
  }
}
