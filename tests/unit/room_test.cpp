// The room frame: hotspot containment and order, the gate, hide-all, the zoom-out key, the exit.
#include "room/room.h"

#include <gtest/gtest.h>

#include "game_fixture.h"

using room::Hotspot;
using testing_game::GameFixture;

TEST(Hotspot, ContainmentIsStrictOnAllFourSides) {
  const Hotspot h{150, 350, 0, 320};
  struct Case {
    float x, y;
    bool inside;
  };
  const Case cases[] = {{250, 160, true},         {150, 160, false},     {350, 160, false},
                        {250, 0, false},          {250, 320, false},     {150.01f, 0.01f, true},
                        {349.99f, 319.99f, true}, {149.99f, 160, false}, {-50, -50, false}};
  for (const auto& c : cases) EXPECT_EQ(h.contains(c.x, c.y), c.inside) << c.x << "," << c.y;
}

namespace {

// A test room that notes in `log` what its rows do.
class NotingRoom : public room::Room {
 public:
  NotingRoom(shell::App& app, std::vector<std::string>& log, int level = 1)
      : Room(app, level), log_(log) {}

 protected:
  room::Effect note(const char* what) {
    return [this, what](engine::DisplayObject&) { log_.push_back(what); };
  }
  std::vector<std::string>& log_;
};

// Plays one test room of kind R, entered fresh.
template <class R>
class OneRoomTest : public GameFixture {
 protected:
  OneRoomTest() {
    engine::SceneRegistry r = engine_.scenes->registry();
    r.add("testroom", [this] {
      auto made = std::make_unique<R>(app_, log);
      room = made.get();
      return made;
    });
    engine_.installScenes(r);
    enter("testroom");
  }
  std::vector<std::string> log;
  R* room = nullptr;
};

// A small room of two views: the main room with two overlapping hotspots, and a side view whose
// open door carries the exit.
class TwoViewRoom : public NotingRoom {
 public:
  TwoViewRoom(shell::App& app, int level, std::vector<std::string>& log)
      : NotingRoom(app, log, level) {}
  room::PicturePtr side, door;

 private:
  std::unique_ptr<room::Briefcase> getBriefcase() override {
    return std::make_unique<room::Briefcase>(
        app, std::vector<room::ItemSpec>{{"key", 1, "assets/1.png", ""}});
  }
  void build() override {
    mainRoom = room::getView(app, "assets/Background.jpg", true);
    side = room::getView(app, "assets/Level_Background.jpg");
    door = room::getView(app, "assets/Level_Background.jpg");
    on({mainRoom}, {
                       {{100, 200, 100, 200}, then({note("first"), goTo(side)})},
                       {{150, 250, 150, 250}, note("second")},
                       {{300, 400, 100, 200}, selected("key"), note("needs key")},
                       {{300, 400, 100, 200}, note("fallback")},
                   });
    on({side}, {{{0, 480, 0, 320}, goTo(door)}});
    exitOn(door);
    hideAllList({mainRoom, side, door});
    for (const auto& v : {mainRoom, side, door}) put(v);
    putNavigationKeys();
  }
};

class RoomTest : public GameFixture {
 protected:
  RoomTest() {
    engine::SceneRegistry r = engine_.scenes->registry();
    for (int level : {1, 8, 9, 10})
      r.add("test" + std::to_string(level), [this, level] {
        auto room = std::make_unique<TwoViewRoom>(app_, level, log);
        rooms[level] = room.get();
        return room;
      });
    engine_.installScenes(r);
    engine_.scenes->gotoScene("menu");
  }
  TwoViewRoom& room(int level = 1) { return *rooms[level]; }
  std::vector<std::string> log;
  std::map<int, TwoViewRoom*> rooms;
};

}  // namespace

TEST_F(RoomTest, OnlyTheFirstActingHotspotActsAndConditionsArePartOfTheTest) {
  enter("test1");
  tap(175, 175);  // inside both: the earlier one acts
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  EXPECT_FALSE(room().mainRoomView()->visible);
  EXPECT_TRUE(room().side->visible);
  EXPECT_EQ(touchSounds(), 1);

  room().hideAll();
  room().mainRoomView()->visible = true;
  tap(350, 150);  // the key is not selected: the condition fails and the next row acts
  tap(200, 150);  // on the first hotspot's edge: nothing acts, nothing sounds
  EXPECT_EQ(log, (std::vector<std::string>{"first", "fallback"}));
  EXPECT_EQ(touchSounds(), 2);

  auto& key = room().bag().item("key");
  key.icon->visible = true;
  room().bag().select(key);
  tap(350, 150);
  EXPECT_EQ(log.back(), "needs key");
}

TEST_F(RoomTest, TheZoomOutKeyActsOnlyAwayFromTheMainRoom) {
  enter("test1");
  const float x = 28 + app_.originX(), y = 262;
  tap(x, y);
  EXPECT_EQ(touchSounds(), 0) << "on the main room: no sound, nothing changes";
  tap(175, 175);
  tap(x, y);
  EXPECT_TRUE(room().mainRoomView()->visible);
  EXPECT_FALSE(room().side->visible) << "hide-all ran";
  EXPECT_EQ(touchSounds(), 2);
}

TEST_F(RoomTest, TheExitClosesTheGateAndOnlyTheFirstTapCounts) {
  enter("test1");
  tap(175, 175);
  tap(240, 160);
  ASSERT_TRUE(room().door->visible);
  tap(240, 160);
  tap(240, 160);
  EXPECT_FALSE(room().gateOpen());
  EXPECT_EQ(app_.stash.timerStash.count("EXIT"), 1u);
  const int sounds = touchSounds();
  tap(28 + app_.originX(), 262);  // every room handler ignores touches while the gate is closed
  EXPECT_EQ(touchSounds(), sounds);
  EXPECT_EQ(sounds, 3) << "the second exit tap played nothing";
}

// What each level's completion does 250 ms after the exit tap, and where it goes 500 ms later.
TEST_F(RoomTest, TheFourCompletionVariants) {
  struct Case {
    int level;
    const char* next;
    bool opensNextRecord, saves, showsLoading;
    int levelInPlayAfter;
  };
  const Case cases[] = {{1, "level2", true, true, true, 2},
                        {8, "level9", false, false, true, 9},
                        {9, "level10", false, true, true, 9},
                        {10, "menu", false, true, false, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    enter("menu");
    app_.globals.levelInPlay = c.level;
    app_.globals.check = app_.globals.check2 = 3;
    app_.globals.puzzle1 = app_.globals.puzzle2 = true;
    enter("test" + std::to_string(c.level));
    auto want = app_.settings.record.toJson();
    if (c.opensNextRecord) want["levelData"][c.level]["open"] = true;
    std::filesystem::remove(data_ / "settings.json");
    tap(175, 175);
    tap(240, 160);
    tap(240, 160);
    wait(249);
    EXPECT_FALSE(app_.globals.loadingScreen->visible);
    wait(1);
    EXPECT_EQ(std::filesystem::exists(data_ / "settings.json"), c.saves);
    EXPECT_EQ(app_.settings.record.toJson(), want);
    EXPECT_EQ(app_.globals.loadingScreen->visible, c.showsLoading);
    EXPECT_EQ(app_.globals.check + app_.globals.check2, 0);
    EXPECT_FALSE(app_.globals.puzzle1 || app_.globals.puzzle2);
    wait(499);
    EXPECT_EQ(engine_.scenes->current(), "test" + std::to_string(c.level));
    wait(1);
    EXPECT_EQ(engine_.scenes->current(), c.next);
    EXPECT_EQ(app_.globals.levelInPlay, c.levelInPlayAfter);
    app_.globals.loadingScreen->visible = false;
    app_.settings.save();
  }
}

TEST_F(RoomTest, HomeKeyAsksAndYesLeavesAfterHalfASecond) {
  enter("test1");
  tap(28 + app_.originX(), 28 + app_.originY());
  ASSERT_TRUE(engine_.alerts.isOpen());
  EXPECT_EQ(engine_.alerts.current()->title, "Main Menu");
  engine_.alerts.pressLabel("No, Thanks");
  wait(1000);
  EXPECT_EQ(engine_.scenes->current(), "test1");
  tap(28 + app_.originX(), 28 + app_.originY());
  engine_.alerts.pressLabel("Yes");
  tap(175, 175);  // the room stays usable during the wait
  EXPECT_TRUE(room().side->visible);
  wait(499);
  EXPECT_EQ(engine_.scenes->current(), "test1");
  wait(1);
  EXPECT_EQ(engine_.scenes->current(), "menu");
}

namespace {

// A room whose briefcase holds three items with close-ups: the box's close-up has a table of its
// own, the note's closes on a touch as most close-ups do, the map's lets touches through.
class CloseUpRoom : public NotingRoom {
 public:
  using NotingRoom::NotingRoom;

 private:
  std::unique_ptr<room::Briefcase> getBriefcase() override {
    return std::make_unique<room::Briefcase>(
        app, std::vector<room::ItemSpec>{
                 {"box", 1, "assets/1.png", "assets/1.png", "boxZoom"},
                 {"note", 2, "assets/2.png", "assets/2.png"},
                 {"map", 3, "assets/3.png", "assets/3.png"},
             });
  }
  void build() override {
    mainRoom = room::getView(app, "assets/Background.jpg", true);
    on({mainRoom}, {{{0, 480, 0, 320}, note("main room")}});
    on({bag().closeUp("box")}, {{{0, 450, 0, 320}, note("box")}});
    letTouchesThrough(bag().closeUp("map"));
    put(mainRoom);
    for (const char* item : {"box", "note", "map"}) put(bag().closeUp(item));
    putNavigationKeys();
  }
};

class CloseUpTest : public OneRoomTest<CloseUpRoom> {
 protected:
  room::PicturePtr closeUp(const char* item) { return room->bag().closeUp(item); }
};

}  // namespace

TEST_F(CloseUpTest, ACloseUpsOwnTableRunsAndTakesTheTouchOutsideItsArea) {
  EXPECT_EQ(room->bag().closeUpNamed("boxZoom"), closeUp("box"));
  closeUp("box")->visible = true;
  tap(200, 160);
  EXPECT_EQ(log, std::vector<std::string>{"box"});
  EXPECT_TRUE(closeUp("box")->visible) << "the table, not the frame, decides what closes";
  EXPECT_EQ(touchSounds(), 1);
  tap(460, 160);  // outside the table's area: taken without effect
  EXPECT_EQ(log, std::vector<std::string>{"box"});
  EXPECT_EQ(touchSounds(), 1);
}

TEST_F(CloseUpTest, ACloseUpWithoutATableClosesOnATouchAndStopsIt) {
  closeUp("note")->visible = true;
  closeUp("box")->visible = true;
  tap(240, 160);  // the note's close-up lies above the box's
  EXPECT_FALSE(closeUp("note")->visible);
  EXPECT_FALSE(closeUp("box")->visible) << "every close-up of the room is put away";
  EXPECT_TRUE(log.empty()) << "the touch went no further";
  EXPECT_EQ(touchSounds(), 1);
}

TEST_F(CloseUpTest, ACloseUpLetThroughPassesItsTouchesToTheViewBeneath) {
  closeUp("map")->visible = true;
  tap(240, 160);
  EXPECT_TRUE(closeUp("map")->visible);
  EXPECT_EQ(log, std::vector<std::string>{"main room"});
}

namespace {

// A room that speaks the frame's vocabulary: combined conditions, a choice inside a row, taking a
// thing, using one up, and an OK button whose progress goes to another view.
class VocabularyRoom : public NotingRoom {
 public:
  using NotingRoom::NotingRoom;
  void setUp() override {
    reset(room::Counter::check2);
    unsolve("level04puzzle1Completed");
  }
  room::PicturePtr side, shelf;
  room::Location shelfLocation;
  room::LockOverlay lock, first, second;

 private:
  std::unique_ptr<room::Briefcase> getBriefcase() override {
    return std::make_unique<room::Briefcase>(
        app, std::vector<room::ItemSpec>{{"key", 1, "assets/1.png", ""},
                                         {"map", 2, "assets/2.png", ""}});
  }
  void build() override {
    mainRoom = room::getView(app, "assets/Background.jpg", true);
    side = room::getView(app, "assets/Level_Background.jpg");
    shelf = room::getView(app, "assets/Level_Background.jpg");
    shelfLocation = {shelf};
    lock = {std::make_unique<room::CombinationLock>(app, "level02puzzle2Completed"),
            room::makeOkButton(app, 240), nullptr};
    lock.lock->addTextCell("text1", 240, 100, 35, room::kDigits);
    lock.lock->solveWith({"0"});
    on({mainRoom}, {
                       {{0, 100, 100, 200}, all({selected("key"), !carried("map")}), note("key")},
                       {{0, 100, 100, 200},
                        choose({{carried("map"), note("map")}, {otherwise, note("neither")}})},
                       {{100, 200, 100, 200}, takeTo(side, shelfLocation, {"map"})},
                       {{200, 300, 100, 200}, useUp("map")},
                       {{300, 400, 100, 200}, choose({{selected("map"), note("map selected")}})},
                       // Sounds only when it does something; otherwise it still ends the search.
                       silently({{400, 480, 100, 200},
                                 choose({{carried("map"), then({touchSound(), note("quiet")})}})}),
                       {{400, 480, 100, 200}, note("never reached")},
                   });
    // Two locks in a row: passing the first shows the second, passing that shows its code.
    first = {std::make_unique<room::CombinationLock>(app, "level04puzzle1Completed"),
             room::makeOkButton(app, 230), nullptr};
    first.lock->addColourCell("colorRect1", 240, 100);
    first.lock->solveWith({"green"});
    second = {std::make_unique<room::CombinationLock>(app, "level04puzzle2Completed"),
              room::makeOkButton(app, 235), room::makeRevealLabel("97", 240, 100, 30)};
    second.lock->addColourCell("colorRect1", 240, 100);
    second.lock->solveWith({"red"});
    okButton(lock, goTo(side));
    okButton(first, pass(first, second));
    okButton(second, pass(second));
    hideAllList({mainRoom, side, shelf});
    put({mainRoom, side, shelf});
    for (const auto* l : {&lock, &first, &second}) put(*l);
    putNavigationKeys();
  }
};

class VocabularyTest : public OneRoomTest<VocabularyRoom> {
 protected:
  room::Item& item(const char* name) { return room->bag().item(name); }
};

}  // namespace

TEST_F(VocabularyTest, ConditionsCombineAndAChoiceInsideARowStillEndsTheSearch) {
  struct Case {
    bool keySelected, mapCarried;
    const char* acts;
  };
  const Case cases[] = {
      {true, false, "key"}, {true, true, "map"}, {false, true, "map"}, {false, false, "neither"}};
  for (const auto& c : cases) {
    room->bag().deselect(item("key"));
    item("key").icon->visible = true;
    if (c.keySelected) room->bag().select(item("key"));
    item("map").icon->visible = c.mapCarried;
    log.clear();
    tap(50, 150);
    EXPECT_EQ(log, std::vector<std::string>{c.acts}) << c.keySelected << c.mapCarried;
  }
  const int sounds = touchSounds();
  tap(350, 150);  // a choice with no branch that holds: the row acts, sounds, and does no more
  EXPECT_EQ(touchSounds(), sounds + 1);
  EXPECT_EQ(log, std::vector<std::string>{"neither"});
}

TEST_F(VocabularyTest, SetUpResetsTheCountersAndFlagsItNames) {
  auto& g = app_.globals;
  g.check = g.check2 = 2;
  g.solved["level04puzzle1Completed"] = g.solved["level04puzzle2Completed"] = true;
  enter("menu");
  enter("testroom");
  EXPECT_EQ(g.check + g.check2, 0);
  EXPECT_FALSE(g.solved["level04puzzle1Completed"]);
  EXPECT_TRUE(g.solved["level04puzzle2Completed"]) << "only the flag named";
}

TEST_F(VocabularyTest, ASilentRowSoundsOnlyInTheBranchThatSaysSo) {
  tap(440, 150);
  EXPECT_EQ(touchSounds(), 0);
  EXPECT_TRUE(log.empty()) << "the row acted, silently, and ended the search";
  item("map").icon->visible = true;
  tap(440, 150);
  EXPECT_EQ(touchSounds(), 1);
  EXPECT_EQ(log, std::vector<std::string>{"quiet"});
}

TEST_F(VocabularyTest, TakingGoesThereRepointsAndPicksUpAndUsingUpTakesItAway) {
  tap(150, 150);
  EXPECT_FALSE(room->mainRoomView()->visible);
  EXPECT_TRUE(room->side->visible);
  EXPECT_EQ(room->shelfLocation.view, room->side);
  EXPECT_TRUE(item("map").icon->visible);
  room->side->visible = false;
  room->mainRoomView()->visible = true;
  tap(250, 150);
  EXPECT_FALSE(item("map").icon->visible);
}

TEST_F(VocabularyTest, AnOkButtonsProgressActsFromTheButton) {
  room->lock.lock->group->visible = room->lock.ok->visible = true;
  room->lock.lock->tap(room->lock.lock->cell("text1"));  // "0": solved
  tap(240, 220);
  EXPECT_FALSE(room->lock.ok->visible) << "\"this view\" is the button that acted";
  EXPECT_TRUE(room->side->visible);
  EXPECT_TRUE(room->mainRoomView()->visible);
}

namespace {

// Item rules as the rooms to come need them: a tool that gets ready when selected and stays ready
// through other selections ("tool"), an item that joins the tool's selection and, with a third
// selected, combines them ("glue" joins "tool"; "piece" joins "glue", and with "tool" selected
// too, "tool", "glue" and "piece" are used up and "handle" is picked up), and an item that uses
// up the tool when selected while it is ready ("cake").
class ItemRuleRoom : public NotingRoom {
 public:
  using NotingRoom::NotingRoom;
  bool ready = false;

 private:
  void setUp() override { ready = false; }
  std::unique_ptr<room::Briefcase> getBriefcase() override {
    return std::make_unique<room::Briefcase>(
        app, std::vector<room::ItemSpec>{{"tool", 1, "assets/1.png", ""},
                                         {"glue", 2, "assets/2.png", ""},
                                         {"piece", 3, "assets/3.png", ""},
                                         {"cake", 4, "assets/4.png", ""},
                                         {"handle", 4, "assets/4.png", ""}});
  }
  void build() override {
    mainRoom = room::getView(app, "assets/Background.jpg", true);
    itemRules({
        {"tool", onSelect, raise(ready)},
        {"tool", onDeselect, lower(ready)},
        {"glue", joinsWhen, selected("tool")},
        {"piece", joinsWhen, selected("glue")},
        {"piece", onSelect, all({selected("tool"), selected("glue")}),
         then({useUp("tool"), useUp("glue"), useUp("piece"), pickUp("handle")})},
        {"cake", onSelect, raised(ready), useUp("tool")},
    });
    put(mainRoom);
    putNavigationKeys();
  }
};

class ItemRuleTest : public OneRoomTest<ItemRuleRoom> {
 protected:
  ItemRuleTest() {
    for (const char* name : {"tool", "glue", "piece", "cake"})
      room->bag().item(name).icon->visible = true;
    tap(455, 1);  // the briefcase comes down
    wait(400);
  }
  void tapItem(char initial) {
    for (const auto& it : room->bag().items)
      if (it.name[0] == initial && it.icon->visible) return tap(it.icon->x, it.icon->y);
    FAIL() << "no visible item " << initial;
  }
  // The initials of the items that are selected, or in the briefcase.
  std::string items(bool selected) {
    std::string s;
    for (const auto& it : room->bag().items)
      if (selected ? it.selected && it.icon->visible : it.icon->visible) s += it.name[0];
    return s;
  }
};

}  // namespace

TEST_F(ItemRuleTest, SelectDeselectAndJointSelections) {
  struct Case {
    const char* taps;
    const char* selected;
    const char* carried;
    bool ready;
  };
  const Case cases[] = {
      {"t", "t", "tgpc", true},
      {"tt", "", "tgpc", false},    // deselected by its own tap: no longer ready
      {"tg", "tg", "tgpc", true},   // the glue joins the tool's selection
      {"gt", "t", "tgpc", true},    // the tool does not join the glue's
      {"tgg", "", "tgpc", true},    // a selected item's tap deselects every item
      {"tp", "p", "tgpc", true},    // the piece joins only the glue
      {"tgp", "", "ch", true},      // all three: used up, the handle picked up
      {"gp", "gp", "tgpc", false},  // glue and piece without the tool: joined, nothing made
      {"tc", "c", "gpc", true},     // ready through another selection: the cake uses the tool up
      {"ttc", "c", "tgpc", false},  // no longer ready: the cake is only selected
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taps);
    for (auto& it : room->bag().items) {
      room->bag().deselect(it);
      it.icon->visible = it.name != "handle";
    }
    room->ready = false;
    for (const char* t = c.taps; *t; ++t) tapItem(*t);
    EXPECT_EQ(items(true), c.selected);
    EXPECT_EQ(items(false), c.carried);
    EXPECT_EQ(room->ready, c.ready);
  }
}

TEST_F(VocabularyTest, PassingALockShowsTheNextOrItsCodeAndHideAllHidesEveryLock) {
  auto& g = app_.globals;
  auto shown = [](const room::LockOverlay& l) {
    std::string s;
    for (const auto& part : l.parts()) s += part->visible ? '1' : '0';
    return s;
  };
  room->first.lock->group->visible = room->first.ok->visible = true;
  tap(230, 220);
  EXPECT_EQ(shown(room->first), "11") << "unsolved: only the sound";
  room->first.lock->tap(room->first.lock->cell("colorRect1"));
  ASSERT_TRUE(g.solved["level04puzzle1Completed"]);
  tap(230, 220);
  EXPECT_EQ(shown(room->first), "00");
  EXPECT_EQ(shown(room->second), "110");
  for (int i = 0; i < 2; ++i) room->second.lock->tap(room->second.lock->cell("colorRect1"));
  tap(235, 220);
  EXPECT_EQ(shown(room->second), "001") << "its code shows";
  room->first.lock->group->visible = room->first.ok->visible = true;
  room->mainRoomView()->visible = false;
  tap(28 + app_.originX(), 262);
  EXPECT_EQ(shown(room->first) + shown(room->second) + shown(room->lock), "0000000");
  EXPECT_TRUE(room->mainRoomView()->visible);
}
