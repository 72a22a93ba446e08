// The explorer on small rooms that have, or have not, a dead end or a thing that can be lost.
#include "room/explorer.h"

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "room/room.h"

using testing_game::GameFixture;

namespace {

// A level's scene that is no room: nothing to explore in it.
class NotARoom : public engine::Scene {};

// A door with a keypad (code 12) whose right code shows the open door; the zoom-out key leads
// back to the main room, whose hide-all opens the door for good once the code has counted. When
// `countsAtEachSlide` is false the code counts only through the flag set when the room is built,
// so the clear key, which lowers it, leaves a right code that opens the door for one look only.
class KeypadDoorRoom : public room::Room {
 public:
  KeypadDoorRoom(shell::App& app, bool countsAtEachSlide)
      : Room(app, 1), countsAtEachSlide_(countsAtEachSlide) {}

 private:
  std::unique_ptr<room::Briefcase> getBriefcase() override {
    return std::make_unique<room::Briefcase>(app, std::vector<room::ItemSpec>{});
  }
  void build() override {
    mainRoom = room::getView(app, "assets/Background.jpg", true);
    closed_ = room::getView(app, "assets/Level_Background.jpg");
    open_ = room::getView(app, "assets/Level_Background.jpg");
    door_ = {closed_};
    numPadGroup = room::getNumPadFor(app, "12", open_);
    // clang-format off
    on({mainRoom}, {{{100, 300, 100, 250}, goTo(door_)}});
    on({closed_}, {
        {{330, 410, 50, 150}, countsAtEachSlide_ ? then({countIn(room::Counter::check), slideKeypadIn()})
                                                 : slideKeypadIn()},
    });
    // clang-format on
    exitOn(open_);
    hideAllList({mainRoom, closed_, open_},
                {{counted(room::Counter::check), repoint(door_, open_)}});
    for (const auto& v : {mainRoom, closed_, open_}) put(v);
    put(numPadGroup);
    putNavigationKeys();
  }
  bool countsAtEachSlide_;
  room::PicturePtr closed_, open_;
  room::Location door_;
};

// A locker whose screen shows a lock until the lock is solved, and nothing after: solved and left
// without its OK button, the lock never opens the locker, and the key inside is lost, though the
// door opens all the same. With `showsSolvedLock` the screen shows the lock solved or not.
class LockerRoom : public room::Room {
 public:
  LockerRoom(shell::App& app, bool showsSolvedLock)
      : Room(app, 8), showsSolvedLock_(showsSolvedLock) {}

 private:
  std::unique_ptr<room::Briefcase> getBriefcase() override {
    return std::make_unique<room::Briefcase>(
        app, std::vector<room::ItemSpec>{{"key", 1, "assets/1.png", ""}});
  }
  void build() override {
    mainRoom = room::getView(app, "assets/Background.jpg", true);
    screen_ = room::getView(app, "assets/Level_Background.jpg");
    locker_ = room::getView(app, "assets/Level_Background.jpg");
    lockerOpen_ = room::getView(app, "assets/Level_Background.jpg");
    lockerEmpty_ = room::getView(app, "assets/Background.jpg");
    door_ = room::getView(app, "assets/Level_Background.jpg");
    lockerLocation_ = {locker_};
    lock_.lock = std::make_unique<room::CombinationLock>(app, "level08puzzle1Completed");
    lock_.lock->addColourCell("colorRect1", 240, 150);
    lock_.lock->solveWith({"red"});
    lock_.ok = room::makeOkButton(app, 240);
    const room::Condition mayShow =
        showsSolvedLock_ ? room::Condition{} : !solved("level08puzzle1Completed");
    // clang-format off
    on({mainRoom}, {
        {{0, 100, 50, 150}, mayShow, then({goTo(screen_), showLock(lock_)})},
        {{100, 200, 50, 150}, goTo(lockerLocation_)},
        {{300, 400, 50, 150}, goTo(door_)},
    });
    on({lockerOpen_}, {{{100, 350, 50, 250}, takeTo(lockerEmpty_, lockerLocation_, {"key"})}});
    // clang-format on
    okButton(lock_, then({pass(lock_), repoint(lockerLocation_, lockerOpen_), goTo(lockerOpen_)}));
    exitOn(door_);
    hideAllList({mainRoom, screen_, locker_, lockerOpen_, lockerEmpty_, door_});
    for (const auto& v : {mainRoom, screen_, locker_, lockerOpen_, lockerEmpty_, door_}) put(v);
    put(lock_);
    putNavigationKeys();
  }
  bool showsSolvedLock_;
  room::PicturePtr screen_, locker_, lockerOpen_, lockerEmpty_, door_;
  room::Location lockerLocation_;
  room::LockOverlay lock_;
};

class ExplorerTest : public GameFixture {
 protected:
  template <class R, class... Args>
  room::Exploration exploreRoom(Args... args) {
    engine::SceneRegistry r = engine_.scenes->registry();
    r.add("testroom", [this, args...] { return std::make_unique<R>(app_, args...); });
    engine_.installScenes(r);
    return room::explore(app_, [this] {
      enter("menu");
      enter("testroom");
      return dynamic_cast<room::Room*>(engine_.scenes->currentScene());
    });
  }
  static bool hasMove(const std::vector<room::Move>& path, const std::string& what) {
    for (const auto& m : path)
      if (m.what == what) return true;
    return false;
  }
};

}  // namespace

TEST_F(ExplorerTest, FindsTheDeadEndOfAKeypadClearedBeforeItsCode) {
  const auto found = exploreRoom<KeypadDoorRoom>(false);
  EXPECT_FALSE(found.bounded);
  ASSERT_TRUE(found.exitReachable);
  ASSERT_FALSE(found.deadEnds.empty());
  EXPECT_TRUE(found.snapshotProblems.empty());
  // The shortest way in: the keypad cleared, slid in again, the code, and away from the open door.
  const auto& path = found.deadEnds.front().path;
  EXPECT_TRUE(hasMove(path, "keypad: clear"));
  EXPECT_TRUE(hasMove(path, "keypad: the code 12"));
  EXPECT_EQ(path.back().what, "the zoom-out key");
  EXPECT_EQ(found.deadEnds.front().what, "the zoom-out key");
}

TEST_F(ExplorerTest, AKeypadThatCountsAtEachSlideHasNoDeadEnd) {
  const auto found = exploreRoom<KeypadDoorRoom>(true);
  ASSERT_TRUE(found.exitReachable);
  EXPECT_TRUE(found.deadEnds.empty());
  EXPECT_TRUE(found.lost.empty());
  EXPECT_TRUE(found.idleHotspots.empty());
  EXPECT_TRUE(found.snapshotProblems.empty());
  // The shortest way out: to the door, the keypad, its code, the open door.
  ASSERT_EQ(found.shortest.size(), 4u);
  EXPECT_EQ(found.shortest[0].what, "row 1 of Background.jpg");
  EXPECT_EQ(found.shortest[1].what, "row 1 of Level_Background.jpg");
  EXPECT_EQ(found.shortest[2].what, "keypad: the code 12");
  EXPECT_EQ(found.shortest[3].what, "the exit");
}

TEST_F(ExplorerTest, FindsTheKeyLostInALockerSolvedWithoutItsButton) {
  const auto found = exploreRoom<LockerRoom>(false);
  ASSERT_TRUE(found.exitReachable);
  EXPECT_TRUE(found.deadEnds.empty()) << "the door opens all the same";
  ASSERT_FALSE(found.lost.empty());
  const auto& loss = found.lost.front();
  EXPECT_EQ(loss.what, "the zoom-out key");
  EXPECT_NE(loss.detail.find("the item key"), std::string::npos) << loss.detail;
  EXPECT_TRUE(hasMove(loss.path, "lock level08puzzle1Completed to its solution"));
  EXPECT_FALSE(hasMove(loss.path, "OK of level08puzzle1Completed"));
  EXPECT_TRUE(found.snapshotProblems.empty());
}

TEST_F(ExplorerTest, ALockerThatShowsItsSolvedLockLosesNothing) {
  const auto found = exploreRoom<LockerRoom>(true);
  ASSERT_TRUE(found.exitReachable);
  EXPECT_TRUE(found.lost.empty()) << found.lost.front().what << ": " << found.lost.front().detail;
  EXPECT_TRUE(found.deadEnds.empty());
}

TEST_F(ExplorerTest, StopsAtItsBoundAndSaysSo) {
  engine::SceneRegistry r = engine_.scenes->registry();
  r.add("testroom", [this] { return std::make_unique<KeypadDoorRoom>(app_, true); });
  engine_.installScenes(r);
  const auto found = room::explore(
      app_,
      [this] {
        enter("menu");
        enter("testroom");
        return dynamic_cast<room::Room*>(engine_.scenes->currentScene());
      },
      3);
  EXPECT_TRUE(found.bounded);
  EXPECT_EQ(found.states, 3u);
}

TEST_F(ExplorerTest, ALevelThatIsNotARoomIsNotExplored) {
  engine::SceneRegistry r = engine_.scenes->registry();
  r.add("level4", [] { return std::make_unique<NotARoom>(); });
  engine_.installScenes(r);
  enter("menu");
  const auto found = room::explore(app_, [this] { return room::enterFromMenu(app_, 4); });
  EXPECT_FALSE(found.room);
  EXPECT_EQ(engine_.scenes->current(), "level4") << "entered through the level select";
}
