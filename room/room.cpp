/*
 * Turns the views, rows, conditions and effects that a level declares in build into closures held
 * in tables, and runs them as touches arrive. showBefore fills the tables and the scene; showAfter
 * then attaches handlers holding raw pointers into those tables, which must not grow or move until
 * detachHandlers has run. A touch goes through runTable, onItem, onNavigationKey, onExit or an OK
 * button's handler, and each of these checks gate_ before acting. Effects mostly switch
 * visibility, and hideAll with mainRoomView gives the way back to the main room. The exit shuts
 * gate_ and leaves the rest to timers that end in the next scene.
 */
#include "room/room.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace room {

using engine::Phase;
using engine::Touch;

PicturePtr getView(shell::App& app, const std::string& file, bool visible, float width,
                   float height) {
  auto v = app.engine.newPicture(file, width, height);
  v->x = app.globals._hW;
  v->y = app.globals._hH;
  v->visible = visible;
  return v;
}

// The level is a parameter because completeLevel asks for the next level's files while the current
// room is still on screen.
std::vector<std::string> roomPictures(shell::App& app, int level) {
  std::vector<std::string> files{"assets/homeicon.png",  "assets/backicon.png",
                                 "assets/briefcase.png", "assets/brifcase_opend.png",
                                 "assets/helpicon.png",  "assets/screen.png",
                                 "assets/ok.png"};
  for (const std::string& folder : {LevelFolder{level}.file(""), std::string("assets/numpad/")})
    for (auto& file : app.engine.assets.picturesIn(folder)) files.push_back(std::move(file));
  return files;
}

// ---- life ----

void Room::create() {
  g.check = 0;
  setUp();
  // Touches still do nothing until showAfter attaches the handlers. Once onExit has shut the gate,
  // only another create opens it again.
  gate_ = true;
}

void Room::showBefore() {
  // The briefcase and both keys must exist before build runs: itemRules looks items up at once,
  // and putNavigationKeys puts the two keys into the scene.
  briefcase_ = getBriefcase();
  homeKey_ = app.engine.newPicture("assets/homeicon.png", 57, 57);
  // navigationKeyActs and onNavigationKey recognise the home key by this name and treat a key with
  // another name as zoom-out.
  homeKey_->name = "homeKey";
  homeKey_->x = 28 + app.originX();
  homeKey_->y = 28 + app.originY();
  zoomoutKey_ = app.engine.newPicture("assets/backicon.png", 57, 57);
  zoomoutKey_->name = "zoomoutKey";
  zoomoutKey_->rotation = -90;
  zoomoutKey_->x = 28 + app.originX();
  zoomoutKey_->y = g._H - 58;
  build();
  // Has to follow build, which declares the tables and pass-through close-ups it checks, and
  // precede markHotspots, which also marks the rows it adds.
  closeUpsCloseOnATouch();
  put(briefcase_->group);
  // The list is already filled when build called deselectAllList; otherwise it takes every item's
  // name.
  if (deselectAll_.empty())
    for (const auto& it : briefcase_->items) deselectAll_.push_back(it.name);
  markHotspots();
}

void Room::showAfter() {
  app.scenes().removeHidden();
  g.loadingScreen->visible = false;
  using engine::Reach;
  // Each handler with the answer it would give a click, so the pointer can tell what acts.
  auto attach = [this](engine::DisplayObject& o, engine::TouchHandler h, engine::ReachQuery r) {
    o.onTouch = std::move(h);
    o.reach = std::move(r);
    // Remembered by raw pointer so that detachHandlers can clear both callbacks.
    attached_.push_back(&o);
  };
  // The answer under a shut gate matches each handler's return value: onItem and runTable return
  // false, so Through, while the keys, the exit and the OK buttons return true, so Taken.
  const auto whileOpen = [this](float, float) { return gate_ ? Reach::Acts : Reach::Through; };
  for (const auto& it : briefcase_->items) {
    engine::DisplayObject* icon = it.icon.get();
    attach(
        *icon, [this, icon](const Touch& t) { return onItem(*icon, t); }, whileOpen);
  }
  for (auto* o : {briefcase_->button.get(), briefcase_->helpIcon.get()})
    attach(
        *o, [this, o](const Touch& t) { return onItem(*o, t); }, whileOpen);
  for (const auto& table : tables_)
    for (const auto& v : table.views) {
      engine::DisplayObject* view = v.get();
      // Points into tables_, so on() must not be called once handlers are attached: growing the
      // vector could move the tables and leave this pointer dangling.
      const Table* tbl = &table;
      attach(
          *view, [this, tbl, view](const Touch& t) { return runTable(*tbl, *view, t); },
          [this, tbl](float x, float y) {
            if (!gate_) return Reach::Through;
            return actingRow(*tbl, x, y) ? Reach::Acts : Reach::Taken;
          });
    }
  for (const auto& ok : okButtons_) {
    const OkButton* b = &ok;
    attach(
        *ok.button,
        [this, b](const Touch& t) {
          if (t.phase == Phase::Ended && gate_) {
            app.sfx.playTouchSound();
            // The solved flag is read at the tap, not when the button was declared. The acting
            // object given to progress is the button, so a goTo in it would hide the button and
            // leave the view standing.
            if (g.solved[b->lock->flag()]) b->progress(*b->button);
          }
          return true;
        },
        [this](float, float) { return gate_ ? Reach::Acts : Reach::Taken; });
  }
  // Attached after the tables, so if the open door also had a table, this handler would replace
  // that table's handler.
  if (exitView_)
    attach(
        *exitView_, [this](const Touch& t) { return onExit(t); },
        [this](float x, float y) {
          // A touch at (200, 100) lies in kExit and acts; one at (100, 100) is left of it, so the
          // door takes the touch and nothing happens.
          return gate_ && kExit.contains(x, y) ? Reach::Acts : Reach::Taken;
        });
  for (auto* key : {homeKey_.get(), zoomoutKey_.get()})
    attach(
        *key, [this, key](const Touch& t) { return onNavigationKey(*key, t); },
        [this, key](float, float) { return navigationKeyActs(*key) ? Reach::Acts : Reach::Taken; });
}

void Room::hideAfter() {
  detachHandlers();
  // Pending timers such as "EXIT" and "WTA" capture this room, so they must be gone before it is
  // destroyed.
  app.stash.cancelAllTransitions();
  app.stash.cancelAllTimers();
}

void Room::destroy() {
  // Does nothing after hideAfter, which has already emptied the list. It must come before the
  // resets below, since attached_ holds raw pointers to objects they may free.
  detachHandlers();
  tables_.clear();
  okButtons_.clear();
  itemRules_.clear();
  passThrough_.clear();
  hideAllMembers_.clear();
  hideAllRules_.clear();
  locations_.clear();
  flags_.clear();
  locks_.clear();
  briefcase_.reset();
  numPadGroup.reset();
  mainRoom.reset();
  mainLocation_ = nullptr;
  exitView_.reset();
  homeKey_.reset();
  zoomoutKey_.reset();
  view().clear();
}

void Room::detachHandlers() {
  for (auto* o : attached_) {
    o->onTouch = nullptr;
    o->reach = nullptr;
  }
  attached_.clear();
}

// A room that is not built yet, or is already destroyed, reports null for the briefcase and the
// keypad and an empty array for the items.
void Room::report(nlohmann::json& dump) const {
  dump["gate"] = gate_;
  dump["briefcase"] = briefcase_ ? nlohmann::json(briefcase_->status) : nlohmann::json();
  dump["items"] = briefcase_ ? briefcase_->report() : nlohmann::json::array();
  dump["keypad"] = numPadGroup ? numPadGroup->report() : nlohmann::json();
}

// ---- building ----

void Room::put(const engine::ObjectPtr& element) { view().insert(element); }

void Room::put(const std::vector<engine::ObjectPtr>& elements) {
  for (const auto& e : elements) put(e);
}

namespace {

// Compares addresses, not values: two flags that are both false stay two entries, while one
// location named by several rows is kept once.
template <class T>
void keepOnce(std::vector<T*>& kept, T& thing) {
  if (std::find(kept.begin(), kept.end(), &thing) == kept.end()) kept.push_back(&thing);
}

}  // namespace

void Room::put(const LockOverlay& lock) {
  // keepOnce deduces T from both arguments, so the cast gives the lock exactly the type that
  // locks_ points to. A lock also passed to okButton is still kept once.
  keepOnce(locks_, static_cast<const CombinationLock&>(*lock.lock));
  put(lock.parts());
}

void Room::keep(Location& location) { keepOnce(locations_, location); }
void Room::keep(bool& flag) { keepOnce(flags_, flag); }

void Room::hideAllList(std::vector<engine::ObjectPtr> members, std::vector<Branch> rules) {
  hideAllMembers_ = std::move(members);
  hideAllRules_ = std::move(rules);
}

void Room::putNavigationKeys() {
  put(zoomoutKey_);
  put(homeKey_);
}

// The views share one table. A view named in two calls answers to the later table, because
// showAfter assigns the handlers in order.
void Room::on(std::initializer_list<PicturePtr> views, std::vector<HotspotRow> table) {
  tables_.push_back({views, std::move(table)});
}

void Room::letTouchesThrough(const PicturePtr& closeUp) { passThrough_.push_back(closeUp); }

// A close-up whose room gives it no table of its own, and does not let its touches through,
// closes on a touch inside the content area: the close-ups of most rooms are only looked at.
void Room::closeUpsCloseOnATouch() {
  auto declared = [this](const PicturePtr& closeUp) {
    for (const auto& p : passThrough_)
      if (p == closeUp) return true;
    for (const auto& table : tables_)
      for (const auto& v : table.views)
        if (v == closeUp) return true;
    return false;
  };
  // The area limits what closes: a touch at (-20, 100), in the side band of a wide screen, is
  // taken by the close-up but leaves it open. A table added here counts as declared on the next
  // pass, so two items sharing a close-up get one table between them.
  for (const auto& it : briefcase_->items)
    if (it.closeUp && !declared(it.closeUp)) on({it.closeUp}, {{kCloseUpArea, hideCloseUps()}});
}

void Room::itemRules(std::vector<ItemRow> rules) {
  for (const auto& rule : rules) {
    (void)briefcase_->item(rule.item);  // a rule for an item the room does not have is a mistake
    // Equal sides are the two bad cases: a join rule with an effect (true and true), or a select
    // or deselect rule without one (false and false).
    if ((rule.when == ItemEvent::join) == static_cast<bool>(rule.effect))
      throw std::invalid_argument(
          "the rule on " + rule.item +
          (rule.effect ? ": a joint selection has no effect of its own" : " does nothing"));
  }
  // Stored only after every rule has passed, so a throw leaves the earlier rules in place. A
  // second call replaces the rules rather than adding to them.
  itemRules_ = std::move(rules);
}

void Room::exitOn(const PicturePtr& openDoor) { exitView_ = openDoor; }

void Room::okButton(const LockOverlay& lock, Effect progress) {
  keepOnce(locks_, static_cast<const CombinationLock&>(*lock.lock));
  // The parts are shared but the lock is held by raw pointer, so the level must keep it alive as
  // long as the button can be tapped.
  okButtons_.push_back({lock.ok, lock.lock.get(), lock.parts(), std::move(progress)});
}

// Marks every hotspot on the view it belongs to, for checking the art against the tables.
void Room::markHotspots() {
  for (const auto& table : tables_)
    for (const auto& v : table.views)
      for (const auto& row : table.rows)
        v->hotspots.push_back({row.area.x1, row.area.x2, row.area.y1, row.area.y2});
  if (exitView_) exitView_->hotspots.push_back({kExit.x1, kExit.x2, kExit.y1, kExit.y2});
}

// ---- conditions ----

Condition Room::all(std::vector<Condition> conditions) {
  // Tests in order and stops at the first that fails; an empty list holds.
  return [conditions = std::move(conditions)] {
    for (const auto& c : conditions)
      if (!c()) return false;
    return true;
  };
}

Condition Room::selected(const std::string& item) {
  return [this, item] { return briefcase_->isSelected(item); };
}

Condition Room::carried(const std::string& item) {
  return [this, item] { return briefcase_->item(item).icon->visible; };
}

Condition Room::solved(const std::string& flag) {
  (void)g.solved[flag];  // a flag that does not exist is a mistake in the room
  return [this, flag] { return g.solved[flag]; };
}

Condition Room::raised(bool& flag) {
  keep(flag);
  // Captures the address, so the value is read at each test rather than fixed at build. The flag
  // must outlive the closure.
  return [&flag] { return flag; };
}

Condition Room::counted(Counter counter) {
  return [this, counter] { return count(app, counter) > 0; };
}

// ---- effects ----

Effect Room::then(std::vector<Effect> effects) {
  return [effects = std::move(effects)](engine::DisplayObject& acting) {
    for (const auto& e : effects) e(acting);
  };
}

Effect Room::choose(std::vector<Branch> branches) {
  // Conditions are tested when the effect runs, so a branch sees what earlier steps of the same
  // then() changed: after raise(f), a branch on raised(f) is taken.
  return [branches = std::move(branches)](engine::DisplayObject& acting) {
    for (const auto& b : branches)
      if (b.when()) return b.effect(acting);
  };
}

HotspotRow Room::silently(HotspotRow row) {
  row.silent = true;
  return row;
}

Effect Room::touchSound() {
  return [this](engine::DisplayObject&) { app.sfx.playTouchSound(); };
}

Effect Room::goTo(PicturePtr target) {
  return [target](engine::DisplayObject& acting) {
    // Hidden before the target is shown, so a row that leads to its own view leaves that view
    // visible.
    acting.visible = false;
    target->visible = true;
  };
}

Effect Room::goTo(Location& location) {
  keep(location);
  // The view is read from the location at the tap, so one row keeps leading to the right picture
  // after repoint, whereas the overload above is bound to a fixed view.
  return [&location](engine::DisplayObject& acting) {
    acting.visible = false;
    location.view->visible = true;
  };
}

Effect Room::takeTo(PicturePtr view, Location& location, std::vector<std::string> items) {
  std::vector<Effect> steps = {goTo(view), repoint(location, view)};
  for (const auto& item : items) steps.push_back(pickUp(item));
  return then(std::move(steps));
}

Effect Room::show(std::vector<engine::ObjectPtr> elements) {
  return [elements = std::move(elements)](engine::DisplayObject&) {
    for (const auto& e : elements) e->visible = true;
  };
}

Effect Room::showLock(const LockOverlay& lock) { return show({lock.lock->group, lock.ok}); }

Effect Room::pass(const LockOverlay& lock) {
  std::vector<Effect> steps = {hide({lock.lock->group, lock.ok})};
  if (lock.label) steps.push_back(show({lock.label}));
  return then(std::move(steps));
}

Effect Room::pass(const LockOverlay& lock, const LockOverlay& next) {
  return then({pass(lock), showLock(next)});
}

Effect Room::hide(std::vector<engine::ObjectPtr> elements) {
  return [elements = std::move(elements)](engine::DisplayObject&) {
    for (const auto& e : elements) e->visible = false;
  };
}

Effect Room::hideCloseUps() {
  return [this](engine::DisplayObject&) {
    for (const auto& it : briefcase_->items)
      if (it.closeUp) it.closeUp->visible = false;
  };
}

Effect Room::repoint(Location& location, PicturePtr target) {
  keep(location);
  return [&location, target](engine::DisplayObject&) { location.view = target; };
}

// Names the view to hide instead of using goTo, because from an OK button the acting object is the
// button and not the door.
Effect Room::swap(PicturePtr from, PicturePtr to, Location& location) {
  return then({hide({from}), show({to}), repoint(location, to)});
}

Effect Room::raise(bool& flag) {
  keep(flag);
  return [&flag](engine::DisplayObject&) { flag = true; };
}

Effect Room::lower(bool& flag) {
  keep(flag);
  return [&flag](engine::DisplayObject&) { flag = false; };
}

// The icon's visibility is itself the record of carrying: carried() reads it, and this effect and
// useUp write it.
Effect Room::pickUp(const std::string& item) {
  return [this, item](engine::DisplayObject&) { briefcase_->item(item).icon->visible = true; };
}

Effect Room::useUp(const std::string& item) {
  return [this, item](engine::DisplayObject&) { briefcase_->item(item).icon->visible = false; };
}

Effect Room::countIn(Counter counter) {
  // The qualifier is needed: inside the class the bare name finds this member, which takes no app.
  return [this, counter](engine::DisplayObject&) { room::countIn(app, counter); };
}

Effect Room::countOnlyIn(Counter counter) {
  return [this, counter](engine::DisplayObject&) { room::countOnlyIn(app, counter); };
}

Effect Room::slideKeypadIn() {
  return [this](engine::DisplayObject&) {
    // The keypad is looked up when the effect runs, so the one slid in is the latest set by
    // replaceKeypad; with none, nothing happens.
    if (numPadGroup) slideIn(app, numPadGroup);
  };
}

Effect Room::freshKeypad(std::string code, PicturePtr exitPicture) {
  return [this, code = std::move(code), exitPicture](engine::DisplayObject& acting) {
    replaceKeypad(getNumPad(app, "*", code));
    g.exitPicture = exitPicture;
    // Builds the slide effect and runs it at once. It must follow replaceKeypad, or the old keypad
    // would slide instead.
    slideKeypadIn()(acting);
  };
}

void Room::replaceKeypad(std::shared_ptr<Keypad> pad) {
  // The old keypad leaves the scene while the room still points to it; after the move below, this
  // pointer could no longer reach it.
  if (numPadGroup) numPadGroup->removeSelf();
  numPadGroup = std::move(pad);
  put(numPadGroup);
}

// An item left out of deselectAllList stays selected when another item is tapped.
void Room::deselectAll() {
  for (const auto& name : deselectAll_) briefcase_->deselect(briefcase_->item(name));
}

void Room::hideAll() {
  for (const auto& m : hideAllMembers_) m->visible = false;
  for (const auto& ok : okButtons_)
    for (const auto& part : ok.parts) part->visible = false;
  // The rules come after the hiding so that an effect can bring back something just hidden. The
  // main room is not shown here; onNavigationKey does that afterwards.
  for (const auto& rule : hideAllRules_)
    if (rule.when()) rule.effect(*mainRoomView());
}

// ---- handlers ----

const HotspotRow* Room::actingRow(const Table& table, float x, float y) const {
  // Where areas overlap, the row order decides: a row for a selected item must stand before a
  // general row on the same area, or the general one would win every time.
  for (const auto& row : table.rows)
    if (row.area.contains(x, y) && row.condition()) return &row;
  return nullptr;
}

bool Room::runTable(const Table& table, engine::DisplayObject& view, const Touch& t) {
  if (t.phase != Phase::Ended || !gate_) return false;
  if (const HotspotRow* row = actingRow(table, t.x, t.y)) {
    if (!row->silent) app.sfx.playTouchSound();
    row->effect(view);
  }
  // The view takes the touch even when no row acted, so nothing beneath it responds.
  return true;
}

bool Room::onItem(const engine::DisplayObject& target, const Touch& t) {
  if (t.phase != Phase::Ended || !gate_) return false;
  if (target.name == "briefcaseButton") {
    briefcase_->toggle();
    app.sfx.playTouchSound();
    return true;
  }
  if (target.name == "helpicon") {
    askForWalkthrough();
    return true;
  }
  // The icon's name doubles as the key of its item, so the two must match, and no item may be
  // called "briefcaseButton" or "helpicon".
  Item& it = briefcase_->item(target.name);
  itemTap(it);
  return true;
}

void Room::itemTap(Item& it) {
  const bool selecting = !it.selected;
  // The join rule is tested before anything is deselected, so its condition can ask about the item
  // already held. With A selected and B tapped, a join rule on B that holds leaves both selected;
  // without one, A is dropped first. Tapping a selected item deselects the whole list.
  if (!selecting || !itemRule(it, ItemEvent::join)) deselectAll();
  if (selecting) {
    briefcase_->select(it);
    if (it.closeUp) it.closeUp->visible = true;
    app.sfx.playTouchSound();
  } else if (it.closeUp) {
    it.closeUp->visible = false;
  }
  // Looked up after the selection has changed, so a select rule already sees its item as selected.
  // The acting object is the icon, so a goTo here would hide the icon and with it the item.
  if (const ItemRow* rule = itemRule(it, selecting ? ItemEvent::select : ItemEvent::deselect))
    rule->effect(*it.icon);
}

const ItemRow* Room::itemRule(const Item& it, ItemEvent when) const {
  for (const auto& rule : itemRules_)
    if (rule.item == it.name && rule.when == when && rule.condition()) return &rule;
  return nullptr;
}

bool Room::navigationKeyActs(const engine::DisplayObject& key) const {
  if (!gate_) return false;
  if (key.name == "homeKey") return true;
  const PicturePtr main = mainRoomView();
  // Needs a main room, so build must set mainRoom or call mainRoomLocation with a location that
  // has a view.
  return !main->visible || mainRoomCovered(*main);
}

// A right code typed over the main room shows its picture there, and that picture's hotspots lead
// on (a lock, the open door) with the main room still visible beneath: the key must still lead
// back. Close-ups are not views: over the main room they are the briefcase's, not a place.
bool Room::mainRoomCovered(const engine::DisplayObject& main) const {
  auto coversIt = [&](const std::shared_ptr<engine::DisplayObject>& view) {
    if (!view || view.get() == &main || !view->visible) return false;
    for (const auto& item : briefcase_->items)
      if (item.closeUp == view) return false;
    return true;
  };
  // lock() gives null once the exit picture is gone or when none was set, and coversIt turns null
  // down.
  if (coversIt(g.exitPicture.lock()) || coversIt(exitView_)) return true;
  for (const auto& table : tables_)
    for (const auto& view : table.views)
      if (coversIt(view)) return true;
  return false;
}

bool Room::onNavigationKey(const engine::DisplayObject& key, const Touch& t) {
  // An inactive key still takes the touch, so a tap on it does not reach the view beneath.
  if (t.phase != Phase::Ended || !navigationKeyActs(key)) return true;
  if (key.name == "homeKey") {
    app.sfx.playTouchSound();
    askForMainMenu(app);
  } else {
    app.sfx.playTouchSound();
    hideAll();
    // Asked for again and shown last, because hideAll may have hidden this view and one of its
    // rules may have re-pointed the main location.
    mainRoomView()->visible = true;
  }
  return true;
}

bool Room::key(const engine::KeyEvent& event) {
  if (!event.down) return false;
  if (event.name == "escape") {
    if (navigationKeyActs(*homeKey_)) {
      app.sfx.playTouchSound();
      askForMainMenu(app);
    }
    // Escape counts as handled even when the gate is shut and nothing was asked.
    return true;
  }
  return numPadGroup && typeOnKeypad(app, *numPadGroup, event.name);
}

bool Room::onExit(const Touch& t) {
  if (t.phase != Phase::Ended || !gate_ || !kExit.contains(t.x, t.y)) return true;
  app.sfx.playTouchSound();
  // Shut before the timer starts, so a second tap within the 250 ms cannot complete the level
  // twice.
  gate_ = false;
  app.stash.registerTimer("EXIT", app.engine.clock.after(250, [this] { completeLevel(); }));
  return true;
}

void askForMainMenu(shell::App& app) {
  app.engine.alerts.show({"Main Menu",
                          "Would you like to go back to main menu?",
                          {"No, Thanks", "Yes"},
                          [&app](int button) {
                            // Buttons count from 1, so 2 is "Yes"; other values close the question
                            // with no effect.
                            if (button != 2) return;
                            // Registered in the stash, so if the room is hidden by another scene
                            // change first, hideAfter cancels this jump to the menu.
                            app.stash.registerTimer("WTB", app.engine.clock.after(500, [&app] {
                              app.scenes().gotoScene("menu");
                            }));
                          }});
}

// No browser took the page: say where it is, so the player can open it by hand.
void walkthroughNotOpened(shell::App& app, const std::string& address) {
  // Drops the seven characters of the file scheme to leave a plain path; other addresses are shown
  // whole.
  const std::string page = address.starts_with("file://") ? address.substr(7) : address;
  std::fprintf(stderr, "note: no browser could open the walkthrough; it is at %s\n", page.c_str());
  app.engine.alerts.show({"Walkthrough",
                          "No browser could open the walkthrough. You can open it by hand: " + page,
                          {"OK"},
                          {}});
}

void Room::askForWalkthrough() {
  // A local reference lets the callbacks capture the app instead of this, so they do not depend on
  // the room if it has gone by the time the player answers.
  shell::App& a = app;
  const std::string address = a.walkthroughAddress(level);
  a.engine.alerts.show({"Walkthrough",
                        "Do you want to see the walkthrough for this level?",
                        {"No, Thanks", "Yes, sure"},
                        [&a, address](int button) {
                          if (button == 2)
                            a.engine.services.openUrl(
                                address, [&a, address] { walkthroughNotOpened(a, address); });
                        }});
}

// 250 ms after the exit tap; levels 8, 9 and 10 end differently from the first seven.
void Room::completeLevel() {
  auto resetCounters = [this] {
    g.check = 0;
    g.check2 = 0;
    g.puzzle1 = false;
    g.puzzle2 = false;
  };
  std::string next = "level" + std::to_string(level + 1);
  if (level <= 7) {
    ++g.levelInPlay;
    auto& records = app.settings.record.levelData;
    // The count is one ahead of the index: going from 3 to 4 opens records[3], the fourth entry. A
    // count outside the list opens nothing, but the settings are still saved.
    if (g.levelInPlay >= 1 && g.levelInPlay <= static_cast<int>(records.size()))
      records[g.levelInPlay - 1].open = true;
    app.settings.save();
  } else if (level >= 9) {
    app.settings.save();
  }
  resetCounters();
  // Level 10 returns to the menu with no loading screen or prefetch. The others raise the loading
  // screen, which the next room's showAfter takes down.
  if (level == 10) {
    next = "menu";
  } else {
    g.loadingScreen->visible = true;
    app.engine.prefetchPictures(roomPictures(app, level + 1));
  }
  app.stash.registerTimer("WTA", app.engine.clock.after(500, [this, next] {
    hideAll();
    // Level 8 advances the count only here, after the wait, and opens no record and saves nothing,
    // unlike levels up to 7, which do all three at once above.
    if (level == 8) ++g.levelInPlay;
    app.scenes().gotoScene(next);
  }));
}

}  // namespace room
