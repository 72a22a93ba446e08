// The room frame that every level shares: its pictures (views) and places (locations), hotspot
// tables (on views and close-ups), the input gate, the home and zoom-out keys, hide-all, the
// briefcase with its item rules, the keypad reference, the OK buttons of its locks, and the exit
// with the level completion sequence. A level supplies its data in the words below (conditions,
// effects, rows) and the frame runs it.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "room/briefcase.h"
#include "room/hotspot.h"
#include "room/lock.h"
#include "room/utility.h"
#include "shell/app.h"

namespace room {

using PicturePtr = std::shared_ptr<engine::Picture>;

// A room's door: its view shut, and open onto the way out.
struct DoorArt {
  PicturePtr closed, open;
};

// A place of the room: the view to show when the player goes there. Re-pointing it changes no
// visibility.
struct Location {
  PicturePtr view;
};

// A full-screen view, 568 x 384 unless given another size, centred; invisible unless `visible`.
PicturePtr getView(shell::App& app, const std::string& file, bool visible = false,
                   float width = 568, float height = 384);

// The home key's question; "Yes" shows the main menu 500 ms later. The screen stays live
// under the alert and during the wait.
void askForMainMenu(shell::App& app);
// The walkthrough page could not be opened: its path in an alert and on standard error.
void walkthroughNotOpened(shell::App& app, const std::string& address);

// A level's own pictures, in its folder "assets/levelN/".
struct LevelFolder {
  int level;
  std::string file(const std::string& name) const {
    return "assets/level" + std::to_string(level) + "/" + name;
  }
  PicturePtr view(shell::App& app, const std::string& name, bool visible = false) const {
    return getView(app, file(name), visible);
  }
};

// Every picture file a room may show, the frame's and its level folder's: what is decoded ahead
// while the loading screen waits for the room.
std::vector<std::string> roomPictures(shell::App& app, int level);

class Explorer;

class Room : public engine::Scene, public shell::Reporting {
 public:
  // The exit hotspot of every room's open door.
  static constexpr Hotspot kExit{150, 350, 0, 320};
  // Where a close-up takes touches: the content area, not the bands a wide screen adds.
  // A close-up's table uses it, or an area of its own.
  static constexpr Hotspot kCloseUpArea{0, 480, 0, 320};

  Room(shell::App& app, int level) : app(app), level(level), g(app.globals) {}

  // The room's life, in this order: set-up and the gate opened at creation; everything built and
  // stacked before the show; hidden scenes discarded, the loading screen hidden and every
  // handler attached after it; handlers removed and pending timers and tweens cancelled after
  // the hide; every reference dropped at destruction.
  void create() final;
  void showBefore() final;
  void showAfter() final;
  void hideAfter() final;
  void destroy() final;

  void report(nlohmann::json& dump) const override;
  bool gateOpen() const override { return gate_; }
  // While the room is on its way out nothing shows a hand, keypad keys and lock cells included.
  bool takesClicks() const override { return gate_; }
  // The desktop's keys: Escape as a tap on the home key; digits, Enter and Delete on the keypad.
  bool key(const engine::KeyEvent& event) override;

  // Makes every member of the hide-all list invisible, then applies the level's rules.
  void hideAll();

  // What the zoom-out key treats as the main room: the main-room view, or a location's view.
  PicturePtr mainRoomView() const { return mainLocation_ ? mainLocation_->view : mainRoom; }
  Briefcase& bag() { return *briefcase_; }

 protected:
  // ---- what a level supplies ----
  // Resets made on each entry besides `check` (which the frame resets).
  virtual void setUp() {}
  // The level's briefcase, from its art module.
  virtual std::unique_ptr<Briefcase> getBriefcase() = 0;
  // Builds every view, location, lock and keypad; declares the hotspot tables, the OK buttons,
  // the exit, the hide-all list and its rules; and puts everything into the scene in stacking
  // order (the frame puts the briefcase last).
  virtual void build() = 0;

  // ---- building ----
  // Puts an element into the scene above everything put so far.
  void put(const engine::ObjectPtr& element);
  void put(const std::vector<engine::ObjectPtr>& elements);
  // A lock's group, its OK button above it, then its label.
  void put(const LockOverlay& lock);
  // The zoom-out key, then the home key.
  void putNavigationKeys();
  // One view handler with its hotspot table, for each of `views`.
  void on(std::initializer_list<PicturePtr> views, std::vector<HotspotRow> table);
  // A close-up with no table of its own closes on a touch (see hideCloseUps) unless it is let
  // through here: then touches on it reach the view beneath, as if it were not there.
  void letTouchesThrough(const PicturePtr& closeUp);
  void exitOn(const PicturePtr& openDoor);
  // For a room whose main room changes: the zoom-out key shows this location's current view.
  void mainRoomLocation(Location& location) {
    keep(location);
    mainLocation_ = &location;
  }
  // The OK button of `lock`: plays the touch sound each time, then `progress` when solved. Every
  // lock with an OK button is hidden by hide-all, with its button and label.
  void okButton(const LockOverlay& lock, Effect progress);
  // What hide-all hides besides the locks, and the rules it applies afterwards: every rule whose
  // condition holds, in order (a rule's effect acts as if from the main room).
  void hideAllList(std::vector<engine::ObjectPtr> members, std::vector<Branch> rules = {});
  // What tapping an item does besides selecting it or deselecting everything (see ItemRow).
  void itemRules(std::vector<ItemRow> rules);
  // The items deselect-all resets, when not all of them.
  void deselectAllList(std::vector<std::string> names) { deselectAll_ = std::move(names); }
  // Zeroes a counter on entry, besides `check` (for setUp).
  void reset(Counter counter) { resetCount(app, counter); }
  // Sets a lock's solved flag back to false on entry (for setUp).
  void unsolve(const std::string& flag) { g.solved[flag] = false; }

  // ---- what the room's state is made of, for the explorer ----
  // The explorer (room/explorer.h) walks every state a player can reach by taking and restoring
  // snapshots of the room: the visibility, position and text of everything put into the scene,
  // the keypad, the items, the lock cells, the app context, and the room's own state, which it
  // knows from the words above: every location passed to goTo, takeTo, repoint or
  // mainRoomLocation, and every flag passed to raise, lower or raised. State that a level keeps
  // and changes in code of its own (a location re-pointed or a flag set by a lambda)
  // must be declared here, in build, or the explorer restores rooms without it. They are held by
  // address: keep them as members of the room, not in a container that moves them. Besides the
  // keypad, a room puts nothing into its scene once it is shown.
  void keep(Location& location);
  void keep(bool& flag);

  // ---- conditions, for the hotspot tables and the item rules ----
  static Condition all(std::vector<Condition> conditions);
  static inline const Condition otherwise{};
  Condition selected(const std::string& item);
  // The item is in the briefcase: picked up and not used up.
  Condition carried(const std::string& item);
  // The lock whose solved flag is `flag` holds its solution.
  Condition solved(const std::string& flag);
  Condition solved(const LockOverlay& lock) { return solved(lock.lock->flag()); }
  // A keypad's right code has raised `counter` since the room was entered.
  Condition counted(Counter counter);
  // A flag of the level's own (the stamp inked, a tool ready) is raised.
  Condition raised(bool& flag);

  // ---- item events, for the item rules ----
  static constexpr ItemEvent onSelect = ItemEvent::select;
  static constexpr ItemEvent onDeselect = ItemEvent::deselect;
  static constexpr ItemEvent joinsWhen = ItemEvent::join;

  // ---- effects, for the hotspot tables ----
  static Effect then(std::vector<Effect> effects);
  // The first branch whose condition holds runs; when none does, nothing more happens.
  static Effect choose(std::vector<Branch> branches);
  // The same row, acting without the touch sound; a branch inside may still play it.
  static HotspotRow silently(HotspotRow row);
  Effect touchSound();
  // Hides the acting view and shows another view, or a location's current view.
  static Effect goTo(PicturePtr view);
  Effect goTo(Location& location);
  // To `view`, with `location` re-pointed to it and `items` picked up: a thing taken or changed.
  Effect takeTo(PicturePtr view, Location& location, std::vector<std::string> items = {});
  static Effect show(std::vector<engine::ObjectPtr> elements);
  // A lock and its OK button, shown together.
  static Effect showLock(const LockOverlay& lock);
  // This lock is passed: it and its OK button go, its label (if any) shows; then the next lock.
  static Effect pass(const LockOverlay& lock);
  static Effect pass(const LockOverlay& lock, const LockOverlay& next);
  static Effect hide(std::vector<engine::ObjectPtr> elements);
  Effect repoint(Location& location, PicturePtr view);
  // One state of a place gives way to the next where the player stands (a door opened by its
  // lock's OK button): `from` hidden, `to` shown, and `location` re-pointed to it.
  Effect swap(PicturePtr from, PicturePtr to, Location& location);
  Effect raise(bool& flag);
  Effect lower(bool& flag);
  // Picks an item up: it appears in the briefcase.
  Effect pickUp(const std::string& item);
  // Uses an item up: it leaves the briefcase.
  Effect useUp(const std::string& item);
  // Hides every item's close-up; the items stay selected.
  Effect hideCloseUps();
  // The next right code on a keypad raises `counter` (countIn) or only `counter` (countOnlyIn).
  Effect countIn(Counter counter);
  Effect countOnlyIn(Counter counter);
  // Slides the keypad in from the right: 300 ms, linear, registered as "MVN".
  Effect slideKeypadIn();
  // For rooms that rebuild their keypad at each tap of its hotspot: a fresh keypad for `code`,
  // on top of everything, showing `exitPicture` on the right code, slid in. The row sets the
  // puzzle flags before it (countIn, countOnlyIn).
  Effect freshKeypad(std::string code, PicturePtr exitPicture);

  // A keypad built while the room runs goes above everything and replaces the room's keypad.
  void replaceKeypad(std::shared_ptr<Keypad> pad);
  void deselectAll();

  shell::App& app;
  const int level;
  PicturePtr mainRoom;
  std::shared_ptr<Keypad> numPadGroup;

 private:
  friend class Explorer;
  struct Table {
    std::vector<PicturePtr> views;
    std::vector<HotspotRow> rows;
  };
  struct OkButton {
    PicturePtr button;
    const CombinationLock* lock;
    std::vector<engine::ObjectPtr> parts;
    Effect progress;
  };
  // The row a touch ending at (x, y) would run: the first whose area holds it and whose
  // condition holds.
  const HotspotRow* actingRow(const Table& table, float x, float y) const;
  // Whether a view of the room stands visible over the visible main room.
  bool mainRoomCovered(const engine::DisplayObject& main) const;
  bool runTable(const Table& table, engine::DisplayObject& view, const engine::Touch& t);
  bool onItem(const engine::DisplayObject& target, const engine::Touch& t);
  // The tap on an item: select it (lit, its close-up shown, the touch sound) or, when it is
  // selected already, deselect everything silently and put its close-up away; then its rules.
  void itemTap(Item& item);
  const ItemRow* itemRule(const Item& item, ItemEvent when) const;
  void closeUpsCloseOnATouch();
  // Home acts while the gate is open; zoom-out only then and off the main room.
  bool navigationKeyActs(const engine::DisplayObject& key) const;
  bool onNavigationKey(const engine::DisplayObject& key, const engine::Touch& t);
  bool onExit(const engine::Touch& t);
  void askForWalkthrough();
  void completeLevel();
  void markHotspots();
  void detachHandlers();

  // The app context is the frame's: levels reach it through the conditions and effects above.
  shell::Globals& g;
  bool gate_ = false;
  std::unique_ptr<Briefcase> briefcase_;
  std::vector<Table> tables_;
  std::vector<OkButton> okButtons_;
  std::vector<PicturePtr> passThrough_;
  std::vector<engine::ObjectPtr> hideAllMembers_;
  std::vector<Branch> hideAllRules_;
  std::vector<std::string> deselectAll_;
  std::vector<ItemRow> itemRules_;
  PicturePtr exitView_, homeKey_, zoomoutKey_;
  const Location* mainLocation_ = nullptr;
  std::vector<engine::DisplayObject*> attached_;
  // The room's own state, as the explorer snapshots it (see keep).
  std::vector<Location*> locations_;
  std::vector<bool*> flags_;
  std::vector<const CombinationLock*> locks_;
};

}  // namespace room
