/*
 * Searches a room breadth first: states reached by playing moves are stored as byte strings, and
 * states with equal keys are merged. A search restores a stored state, lists its moves, plays one,
 * runs the clock until nothing is pending and takes the next snapshot; this order matters, since a
 * snapshot holds no timers or transitions. Walking the recorded edges backwards then shows which
 * states can still reach the exit or still show a piece of content. Moves that cut either off
 * become findings, whose paths are played again in a freshly entered room to test the snapshot
 * itself. The command at the end prints the result, writes the paths as runner scripts and turns
 * the outcome into an exit code.
 */
#include "room/explorer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/headless/script.h"
#include "engine/input.h"
#include "room/room.h"

namespace room {

namespace {

// The frame only ever asks whether a counter is above zero; counting further would only multiply
// the states of rooms whose keypad can be solved again and again.
constexpr int kCounterCap = 2;
// Longer than any wait of a room: a move after which the clock still has something to do is not
// a move that settles.
constexpr engine::Millis kLongestWait = 10000;

// A state, written as bytes: the explorer's key for it and its snapshot at once.
class Writer {
 public:
  // Fields go out without tags or padding, so a reader must ask for the same types in the same
  // order. The overload is chosen by argument type: a string literal would land here as a bool, so
  // text has to arrive as a std::string.
  void put(bool b) { out_.push_back(b ? 1 : 0); }
  void put(int v) { raw(&v, sizeof v); }
  void put(float v) { raw(&v, sizeof v); }
  // The length goes first, so text may hold any bytes, and two neighbouring strings cannot run
  // together into the bytes of a different pair.
  void put(const std::string& s) {
    put(static_cast<int>(s.size()));
    out_ += s;
  }
  void put(const engine::Color& c) {
    for (float v : {c.r, c.g, c.b, c.a}) put(v);
  }
  // Moves the buffer out, so a writer is finished once this has been called.
  std::string take() { return std::move(out_); }

 private:
  void raw(const void* p, std::size_t n) { out_.append(static_cast<const char*>(p), n); }
  std::string out_;
};

// Reads back what Writer wrote, front to back. It keeps a reference to the string, not a copy: the
// string must be a named object that outlives the reader, and a temporary would dangle.
class Reader {
 public:
  explicit Reader(const std::string& in) : in_(in) {}
  bool boolean() { return in_.at(pos_++) != 0; }
  int integer() { return raw<int>(); }
  float real() { return raw<float>(); }
  std::string text() {
    const int n = integer();
    std::string s = in_.substr(pos_, n);
    pos_ += n;
    return s;
  }
  engine::Color color() {
    engine::Color c;
    c.r = real();
    c.g = real();
    c.b = real();
    c.a = real();
    return c;
  }

 private:
  // Copies byte by byte because the value may sit at an address not aligned for T: a single bool
  // written before an int already shifts it by one.
  template <class T>
  T raw() {
    T v;
    std::memcpy(&v, in_.data() + pos_, sizeof v);
    pos_ += sizeof v;
    return v;
  }
  const std::string& in_;
  std::size_t pos_ = 0;
};

// The type of an object as far as its extra fields go. It is worked out once per object and kept,
// so that saving and restoring need no dynamic_cast and agree on which fields follow the common
// five.
enum class Kind { other, text, rect };

Kind kindOf(const engine::DisplayObject& o) {
  if (dynamic_cast<const engine::Text*>(&o)) return Kind::text;
  if (dynamic_cast<const engine::Rect*>(&o)) return Kind::rect;
  return Kind::other;
}

// The fields of a display object that a room changes while it runs, besides its visibility.
std::string fieldsOf(const engine::DisplayObject& o, Kind kind) {
  Writer w;
  // This order is a contract with setFields, which reads the same five numbers and then the same
  // extras. A field added here must be added there at the same place.
  for (float v : {o.x, o.y, o.alpha, o.rotation, o.exposure}) w.put(v);
  if (kind == Kind::text) {
    const auto& t = static_cast<const engine::Text&>(o);
    w.put(t.text);
    w.put(t.color);
  } else if (kind == Kind::rect) {
    w.put(static_cast<const engine::Rect&>(o).fill);
  }
  return w.take();
}

// Takes the reader by reference so that its position moves on. The kind must be the one the bytes
// were written with, otherwise the extras are misread.
void setFields(engine::DisplayObject& o, Kind kind, Reader& r) {
  o.x = r.real();
  o.y = r.real();
  o.alpha = r.real();
  o.rotation = r.real();
  o.exposure = r.real();
  if (kind == Kind::text) {
    auto& t = static_cast<engine::Text&>(o);
    t.text = r.text();
    t.color = r.color();
  } else if (kind == Kind::rect) {
    static_cast<engine::Rect&>(o).fill = r.color();
  }
}

// What takes touches (or taps) at a point, as boxes on the stage in drawing order: the game's own
// dispatch, without a walk of the whole display for every point tried.
struct Box {
  // Not owned. A box describes the display as it stood when collected, so the lists are rebuilt
  // for each state before its moves are sought.
  const engine::DisplayObject* object;
  float x1, y1, x2, y2;
};

// Descends with the summed offset of the groups above: a 20 wide object at x 100 in a group at x
// 40 gets a box from 130 to 150. An invisible group hides its whole subtree. Children are visited
// in order, which is what makes the lists run from bottom to top.
void collectBoxes(const engine::DisplayObject& o, float ox, float oy, std::vector<Box>& touches,
                  std::vector<Box>& taps) {
  if (!o.visible) return;
  if (auto* g = dynamic_cast<const engine::Group*>(&o)) {
    for (const auto& c : g->children()) collectBoxes(*c, ox + g->x, oy + g->y, touches, taps);
    return;
  }
  // An object without a handler gets no box, so it does not cover what lies beneath it.
  if (!o.onTouch && !o.onTap) return;
  // An object of another type keeps size zero, which leaves a box that is just its centre point.
  float w = 0, h = 0;
  if (auto* p = dynamic_cast<const engine::Picture*>(&o)) {
    w = p->width;
    h = p->height;
  } else if (auto* r = dynamic_cast<const engine::Rect*>(&o)) {
    w = r->width;
    h = r->height;
  } else if (auto* t = dynamic_cast<const engine::Text*>(&o)) {
    const auto e = t->extent();
    w = e.width;
    h = e.height;
  }
  // A quarter turn swaps the sides (the zoom-out key); other turns do not occur in rooms.
  if (std::fmod(std::abs(o.rotation), 180.f) == 90.f) std::swap(w, h);
  // Positions are centres, hence half the size to each side. An object with both handlers goes
  // into both lists.
  const Box b{&o, ox + o.x - w / 2, oy + o.y - h / 2, ox + o.x + w / 2, oy + o.y + h / 2};
  if (o.onTouch) touches.push_back(b);
  if (o.onTap) taps.push_back(b);
}

// Searches from the end because the last box drawn lies on top. Edges count as inside; a point
// that no box holds gives null.
const engine::DisplayObject* topOf(const std::vector<Box>& boxes, float x, float y) {
  for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
    if (it->x1 <= x && x <= it->x2 && it->y1 <= y && y <= it->y2) return it->object;
  return nullptr;
}

std::string baseName(const std::string& file) {
  return std::filesystem::path(file).filename().string();
}

// Numbers as the runner's scripts write them, so a path found here replays as it was found.
std::string number(float v) { return engine::headless::scriptNumber(v); }

// The order is both x values and then both y values, unlike Box, which goes corner by corner.
std::string rectangle(const Hotspot& h) {
  return "(" + number(h.x1) + ", " + number(h.x2) + ", " + number(h.y1) + ", " + number(h.y2) + ")";
}

// An object counts as inside itself, so a caller that wants just the descendants must rule out the
// ancestor separately, as the lock test in the constructor does. A null ancestor gives false.
bool inside(const engine::DisplayObject& o, const engine::DisplayObject* ancestor) {
  for (const engine::DisplayObject* p = &o; p; p = p->parent())
    if (p == ancestor) return true;
  return false;
}

// Adds up the offsets of the parents, the same sum that collectBoxes builds on its way down, so
// the result can be compared with the boxes.
std::array<float, 2> centreOnStage(const engine::DisplayObject& o) {
  float x = o.x, y = o.y;
  for (const engine::Group* p = o.parent(); p; p = p->parent()) {
    x += p->x;
    y += p->y;
  }
  return {x, y};
}

using Bits = std::vector<std::uint64_t>;
// Bit i lives in word i / 64: bit 70 is bit 6 of word 1. The index is not checked against the
// size.
bool test(const Bits& b, std::size_t i) { return (b[i / 64] >> (i % 64)) & 1; }
// The one is widened to 64 bits before the shift, since shifting a plain int by 32 or more is
// undefined.
void set(Bits& b, std::size_t i) { b[i / 64] |= std::uint64_t(1) << (i % 64); }

}  // namespace

// What the explorer knows of one room instance: its model, how to snapshot and restore it, and
// the moves a player has in its current state.
class Explorer {
 public:
  // How a move ended: the room came to rest, its exit was tapped, or it changed scene or kept the
  // clock busy past the limit. The last is an error to the search.
  enum class Outcome { settles, exits, leaves };

  // Builds the fixed numbering on which states rest: an object's index is its place in the walk.
  // The walk comes first because the baseline, the lock flags and the content list are all made
  // from it. Two rooms built alike get the same numbers, which lets a replay compare its keys with
  // those of the first room.
  Explorer(shell::App& app, Room& room) : app_(app), room_(room), g_(app.globals) {
    walk(room.view(), [this](engine::DisplayObject& o) {
      index_[&o] = objects_.size();
      objects_.push_back(o.shared_from_this());
      kinds_.push_back(kindOf(o));
    });
    // Snapshots store just the differences from this baseline, so it must not change after the
    // constructor: a state saved against one baseline would be restored wrongly against another.
    for (std::size_t i = 0; i < objects_.size(); ++i)
      baseline_.push_back(fieldsOf(*objects_[i], kinds_[i]));
    topLevel_ = topLevel();
    // Marks what lies within a lock but not the lock's own group, so a key still tells a shown
    // lock from a hidden one while leaving out its cells.
    for (const auto& o : objects_) {
      bool in = false;
      for (const CombinationLock* lock : room.locks_)
        in = in || (o.get() != lock->group.get() && inside(*o, lock->group.get()));
      inLock_.push_back(in);
    }
    collectContent();
    // Numbers the rows of the tables in one sequence. With tables of 3 and 2 rows, id 3 is the
    // first row of the second table. The names are pushed in step, so one id serves both lists.
    for (std::size_t t = 0; t < room.tables_.size(); ++t) {
      const auto& table = room.tables_[t];
      std::string views;
      for (const auto& v : table.views) views += (views.empty() ? "" : ", ") + baseName(v->file);
      for (std::size_t r = 0; r < table.rows.size(); ++r) {
        rowIds_.push_back({t, r});
        hotspotNames_.push_back("row " + std::to_string(r + 1) + " of " + views + " " +
                                rectangle(table.rows[r].area));
      }
    }
    // Comes after the rows so that its index equals rowIds_.size(), the id that moves() gives to
    // the exit.
    if (room.exitView_)
      hotspotNames_.push_back("the exit of " + baseName(room.exitView_->file) + " " +
                              rectangle(Room::kExit));
    // The visible area as left, right, top, bottom. The origin is mirrored onto the far side: a
    // left of -40 puts the right edge 40 beyond the content width.
    const float left = app.originX(), top = app.originY();
    screen_ = {left, engine::Screen::kContentWidth - left, top,
               engine::Screen::kContentHeight - top};
  }

  const std::vector<std::string>& hotspotNames() const { return hotspotNames_; }
  const std::vector<std::string>& contentNames() const { return contentNames_; }
  std::size_t contentCount() const { return content_.size(); }

  // ---- snapshot and restore ----

  std::string snapshot() { return encode(false); }
  // What tells states apart: the snapshot, but an unsolved lock is only unsolved, wherever its
  // cells stand, since a room reads nothing of a lock but its solved flag.
  std::string key() { return encode(true); }

  // Writes either form of a state. The layout of the full form must match restore() field by
  // field; the key form leaves out lock cells and cannot be restored. It is not const because it
  // caps the live counters on the way.
  std::string encode(bool asKey) {
    checkStructure();
    Writer w;
    for (std::size_t i = 0; i < objects_.size(); ++i)
      if (!asKey || !inLock_[i]) w.put(objects_[i]->visible);
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      if (asKey && inLock_[i]) continue;
      // An object that stands as in the baseline costs nothing here. Others are written as index
      // and bytes, and restore() resets those it does not find in the list.
      std::string f = fieldsOf(*objects_[i], kinds_[i]);
      if (f == baseline_[i]) continue;
      w.put(static_cast<int>(i));
      w.put(f);
    }
    // Ends the list of changed objects. Indexes are zero or more, so -1 cannot be mistaken for
    // one.
    w.put(-1);
    // Pointers are written as indexes, which stay meaningful in another instance of the room;
    // addresses would not.
    for (const Location* l : room_.locations_) w.put(indexOf(l->view.get()));
    for (const auto& it : room_.briefcase_->items) w.put(it.selected);
    w.put(room_.briefcase_->status);
    for (const CombinationLock* lock : room_.locks_)
      if (asKey)
        w.put(lock->solved());
      else
        for (const auto& c : lock->cells()) w.put(c->listPos);
    for (const bool* f : room_.flags_) w.put(*f);
    // The cap is written back to the globals, so that the running room and its snapshot agree: a
    // counter at 5 becomes 2 in both, and a replay takes the same course.
    g_.check = std::min(g_.check, kCounterCap);
    g_.check2 = std::min(g_.check2, kCounterCap);
    w.put(g_.check);
    w.put(g_.check2);
    w.put(g_.puzzle1);
    w.put(g_.puzzle2);
    for (auto name : shell::SolvedFlags::kNames) w.put(g_.solved[name]);
    w.put(g_.levelInPlay);
    // The picture is held weakly: with nothing behind it the index is -1. An object outside the
    // walk gives -2, and restore() turns both into an empty pointer.
    w.put(indexOf(g_.exitPicture.lock().get()));
    w.put(room_.gate_);
    const auto& pad = room_.numPadGroup;
    // Tells restore() whether the keypad fields follow.
    w.put(pad != nullptr);
    if (pad) {
      w.put(pad->code);
      // Typed past the code, a keypad never opens until its display is emptied again.
      const std::string& typed = pad->display->text;
      // With the code 123, a display of 12 is kept as it is, while 13 and 99 share one key. The
      // full snapshot keeps the typed text, since restore() has to show it again.
      w.put(asKey && !pad->code.starts_with(typed) ? std::string("past the code") : typed);
      w.put(pad->x);
      w.put(pad->visible);
      // The place among the scene's children is part of the state because it decides what the
      // keypad covers.
      w.put(childIndex(*pad));
    }
    return w.take();
  }

  // Sets the model directly from a string made by snapshot(), reading in the order encode() wrote.
  // It starts and stops no timers or transitions, which is why play() must leave none pending.
  void restore(const std::string& state) {
    Reader r(state);
    for (const auto& o : objects_) o->visible = r.boolean();
    std::vector<bool> changed(objects_.size());
    for (int i = r.integer(); i >= 0; i = r.integer()) {
      // A named copy, because the reader made from it keeps a reference.
      const std::string f = r.text();
      Reader fr(f);
      setFields(*objects_[i], kinds_[i], fr);
      changed[i] = true;
    }
    // Objects missing from the list stood at their baseline. Without this step they would keep
    // whatever the move played last did to them.
    for (std::size_t i = 0; i < objects_.size(); ++i)
      if (!changed[i]) {
        Reader fr(baseline_[i]);
        setFields(*objects_[i], kinds_[i], fr);
      }
    // The cast is unchecked and rests on a location's view being a picture. A negative index
    // becomes a huge one, so at() throws instead of pointing the location at a wrong object.
    for (Location* l : room_.locations_)
      l->view = std::static_pointer_cast<engine::Picture>(objects_.at(r.integer()));
    for (auto& it : room_.briefcase_->items) it.selected = r.boolean();
    room_.briefcase_->status = r.text();
    // Cells carry no label; their order within the lock and the order of the locks identify them.
    for (const CombinationLock* lock : room_.locks_)
      for (const auto& c : lock->cells()) c->listPos = r.integer();
    for (bool* f : room_.flags_) *f = r.boolean();
    g_.check = r.integer();
    g_.check2 = r.integer();
    g_.puzzle1 = r.boolean();
    g_.puzzle2 = r.boolean();
    for (auto name : shell::SolvedFlags::kNames) g_.solved[name] = r.boolean();
    g_.levelInPlay = r.integer();
    const int exit = r.integer();
    g_.exitPicture = exit < 0 ? std::shared_ptr<engine::DisplayObject>() : objects_.at(exit);
    room_.gate_ = r.boolean();
    if (r.boolean()) {
      auto& pad = *room_.numPadGroup;
      pad.code = r.text();
      pad.display->text = r.text();
      pad.x = r.real();
      pad.visible = r.boolean();
      pad.slide = 0;
      moveChild(pad, r.integer());
    }
  }

  // Where each location points, by the index of its view.
  std::vector<int> locationViews() const {
    std::vector<int> out;
    for (const Location* l : room_.locations_) out.push_back(indexOf(l->view.get()));
    return out;
  }
  int locationCount() const { return static_cast<int>(room_.locations_.size()); }
  int indexOfObject(const engine::DisplayObject* o) const { return indexOf(o); }
  // Gives -1 for a view that is not content, for instance one with a touch handler.
  int contentOfView(int object) const {
    auto it = contentIndex_.find(object);
    return it == contentIndex_.end() ? -1 : it->second;
  }

  // ---- what the player sees ----

  Bits seen() const {
    // Rounds up to whole words: 70 pieces of content need (70 + 63) / 64 = 2.
    Bits b((content_.size() + 63) / 64);
    for (std::size_t i = 0; i < content_.size(); ++i)
      if (content_[i]()) set(b, i);
    return b;
  }

  // The topmost full-screen picture on screen: where the player is.
  std::string where() const {
    // The walk lists objects in drawing order, so going backwards meets the topmost first. The
    // size test passes over small pictures, and the briefcase's own art is ruled out however
    // large.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
      auto* p = dynamic_cast<const engine::Picture*>(it->get());
      if (p && p->width >= 400 && p->height >= 300 && p->visibleOnScreen() &&
          !inside(*p, room_.briefcase_->group.get()))
        return baseName(p->file);
    }
    return "nothing";
  }

  // ---- moves ----

  std::vector<Move> moves() {
    // The boxes must be those of the current state, since every check below of what lies on top
    // reads them. For one state the list has to come out in the same order each time: an edge
    // stores a move by its index, and the move is looked up again later.
    touches_.clear();
    taps_.clear();
    collectBoxes(*app_.engine.stage, 0, 0, touches_, taps_);
    std::vector<Move> out;
    for (std::size_t id = 0; id < rowIds_.size(); ++id) {
      const auto [t, r] = rowIds_[id];
      const auto& table = room_.tables_[t];
      // A row whose condition fails now gives no move, though it keeps its id.
      if (!table.rows[r].condition()) continue;
      for (const auto& view : table.views) {
        if (!view->visibleOnScreen()) continue;
        // One tap per row is enough, so the first view that offers a free point ends the search; a
        // row shared by several views does not multiply the moves.
        if (auto p = pointFor(table.rows, r, *view)) {
          out.push_back({"row " + std::to_string(r + 1) + " of " + baseName(view->file),
                         {{(*p)[0], (*p)[1]}},
                         0,
                         static_cast<int>(id)});
          break;
        }
      }
    }
    if (room_.exitView_ && room_.exitView_->visibleOnScreen()) {
      // Wrapped as a table of one row so that pointFor() can serve here too. It reads conditions
      // of earlier rows alone, and row 0 has none.
      const std::vector<HotspotRow> exitRow = {{Room::kExit, Effect{}}};
      if (auto p = pointFor(exitRow, 0, *room_.exitView_))
        out.push_back({"the exit", {{(*p)[0], (*p)[1]}}, 0, static_cast<int>(rowIds_.size())});
    }
    addItemMoves(out);
    addPress(out, "the zoom-out key", *room_.zoomoutKey_);
    for (const auto& ok : room_.okButtons_)
      if (ok.button->visibleOnScreen()) addPress(out, "OK of " + ok.lock->flag(), *ok.button);
    for (const CombinationLock* lock : room_.locks_) addLockMove(out, *lock);
    addKeypadMoves(out);
    return out;
  }

  // Taps the move out and brings the room to rest. It writes the waits it measured into the move,
  // so a move kept for a path must be the one that was played, not the one that moves() returned.
  Outcome play(Move& move) {
    auto& e = app_.engine;
    for (auto& t : move.taps) {
      tapAt(t.x, t.y);
      // Some taps need the room at rest before the next one, such as opening the briefcase before
      // touching an item in it.
      if (t.settles && !runClock(t.waitMs)) return Outcome::leaves;
    }
    // An alert is closed as part of the move that opened it, so states are recorded without one.
    if (e.alerts.isOpen()) e.alerts.dismiss();
    if (!room_.gate_) {
      // The exit was tapped: its completion is not run, so that the room stays to be restored.
      app_.stash.cancelAllTransitions();
      app_.stash.cancelAllTimers();
      return Outcome::exits;
    }
    return runClock(move.waitMs) ? Outcome::settles : Outcome::leaves;
  }

  // A move without taps just runs the clock. It has to come before the first snapshot, so that
  // whatever the room starts on entry has ended.
  void settle() {
    Move none;
    play(none);
  }

 private:
  void tapAt(float x, float y) { app_.engine.tap(x, y); }

  // Runs the clock until nothing is pending; false when the room is left or it never settles.
  bool runClock(long long& waited) {
    auto& e = app_.engine;
    const engine::Millis start = e.clock.now();
    // Jumps from one due time to the next instead of stepping through frames; a negative time
    // means that nothing is pending. The limit counts from the start of the run: work due after
    // exactly 10000 ms still runs, work due later fails the run.
    for (engine::Millis due = e.clock.nextDue(); due >= 0; due = e.clock.nextDue()) {
      if (due - start > kLongestWait) return false;
      e.clock.advanceTo(due, [&e] { e.settle(); });
      // Tested after each step, because a timer may change the scene in the middle of the run.
      if (e.scenes->currentScene() != &room_) return false;
    }
    waited = e.clock.now() - start;
    return e.scenes->currentScene() == &room_;
  }

  // Every element of the room but its keypad, which the snapshot holds by value.
  void walk(engine::Group& group, const std::function<void(engine::DisplayObject&)>& fn) const {
    // Parents come before their children and siblings in drawing order. The numbering of objects
    // and the search for the topmost picture in where() both depend on it.
    for (const auto& c : group.children()) {
      if (c.get() == room_.numPadGroup.get()) continue;
      fn(*c);
      if (auto* g = dynamic_cast<engine::Group*>(c.get())) walk(*g, fn);
    }
  }

  // Two negative answers: -1 for no object, -2 for one the walk did not meet, such as the keypad.
  int indexOf(const engine::DisplayObject* o) const {
    if (!o) return -1;
    auto it = index_.find(o);
    return it == index_.end() ? -2 : static_cast<int>(it->second);
  }

  // Looks at direct children of the scene; -1 means that the keypad is not one of them.
  int childIndex(const engine::DisplayObject& child) const {
    const auto& kids = room_.view().children();
    for (std::size_t i = 0; i < kids.size(); ++i)
      if (kids[i].get() == &child) return static_cast<int>(i);
    return -1;
  }

  // Puts the keypad back where it lay among the scene's elements (a rebuilt one lies on top).
  void moveChild(engine::DisplayObject& child, int at) {
    if (childIndex(child) == at || at < 0) return;
    // A copy, because the scene is emptied below before the elements go back in. With children A,
    // B, K and K wanted at 1, the copy becomes A, B, then A, K, B. The minimum guards against a
    // place past the end.
    auto kids = room_.view().children();
    auto self = child.shared_from_this();
    std::erase(kids, self);
    kids.insert(kids.begin() + std::min<std::size_t>(at, kids.size()), self);
    room_.view().clear();
    for (const auto& k : kids) room_.view().insert(k);
  }

  // Leaves the keypad out, so a room may add or rebuild it without failing checkStructure().
  std::vector<const engine::DisplayObject*> topLevel() const {
    std::vector<const engine::DisplayObject*> out;
    for (const auto& c : room_.view().children())
      if (c.get() != room_.numPadGroup.get()) out.push_back(c.get());
    return out;
  }

  // A room changes only what its elements show while it runs, and which keypad it has.
  void checkStructure() const {
    // Compares the direct children by address and order, so a mere change of order throws as well.
    // Carrying on would be worse: an index would no longer stand for everything in the scene.
    if (topLevel() != topLevel_)
      throw std::runtime_error(
          "the room put elements into its scene while it ran, besides a keypad: the explorer "
          "cannot snapshot it");
  }

  void collectContent() {
    const engine::DisplayObject* bag = room_.briefcase_->group.get();
    std::set<const engine::DisplayObject*> lockGroups;
    // A lock is a way to something, as a view with hotspots is: what it opens is the content.
    for (const CombinationLock* lock : room_.locks_) lockGroups.insert(lock->group.get());
    std::set<const engine::DisplayObject*> closeUps;
    for (const auto& it : room_.briefcase_->items) {
      const auto* icon = it.icon.get();
      // An item counts as seen once its icon is switched on, that is, once it is picked up. Its
      // own flag is asked, so this part of the test does not depend on where the panel stands.
      addContent("the item " + it.name, [icon] { return icon->visible; });
      if (it.closeUp) closeUps.insert(it.closeUp.get());
    }
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      const auto* o = objects_[i].get();
      if (inside(*o, bag) || o == room_.homeKey_.get() || o == room_.zoomoutKey_.get()) continue;
      bool inLock = false;
      for (const auto* l : lockGroups) inLock = inLock || inside(*o, l);
      if (inLock) continue;
      std::string name;
      // Views with hotspots are ways to things, not things to see; an item's close-up goes with
      // its item.
      if (auto* p = dynamic_cast<const engine::Picture*>(o)) {
        // A handler set while the explorer is built decides this once for the whole search.
        if (p->onTouch || closeUps.count(p)) continue;
        name = "the picture " + baseName(p->file);
      } else if (auto* t = dynamic_cast<const engine::Text*>(o))
        name = "the text \"" + t->text + "\"";
      else
        continue;
      // Must come before addContent(), while the size of the list is still the index the new piece
      // will get.
      contentIndex_[static_cast<int>(i)] = static_cast<int>(content_.size());
      addContent(name, [o] { return o->visibleOnScreen(); });
    }
  }
  // Names and tests share an index, so the two lists must grow together.
  void addContent(const std::string& name, std::function<bool()> seen) {
    contentNames_.push_back(name);
    content_.push_back(std::move(seen));
  }

  const engine::DisplayObject* topTouch(float x, float y) const { return topOf(touches_, x, y); }
  const engine::DisplayObject* topTap(float x, float y) const { return topOf(taps_, x, y); }
  // The edges themselves do not count as on screen, unlike the edges of a box.
  bool onScreen(float x, float y) const {
    return screen_[0] < x && x < screen_[1] && screen_[2] < y && y < screen_[3];
  }

  // A point of row `r` that no earlier acting row takes and nothing above the view covers,
  // preferably one that taps no lock cell as well.
  std::optional<std::array<float, 2>> pointFor(const std::vector<HotspotRow>& rows, std::size_t r,
                                               const engine::DisplayObject& view) const {
    // Clips the area to the screen first, so that the trial points are spread over the part a
    // player can reach. An area wholly outside gives no point.
    const Hotspot& a = rows[r].area;
    const float x1 = std::max(a.x1, screen_[0]), x2 = std::min(a.x2, screen_[1]);
    const float y1 = std::max(a.y1, screen_[2]), y2 = std::min(a.y2, screen_[3]);
    if (x1 >= x2 || y1 >= y2) return std::nullopt;
    // Tries the middle first, then the fifteen inner sixteenths: from 0 to 160 that is 80, 10, 20
    // and so on to 150. Both axes together give at most 256 points.
    auto spread = [](float lo, float hi) {
      std::vector<float> out = {std::round((lo + hi) / 2)};
      for (int k = 1; k < 16; ++k) out.push_back(std::round(lo + (hi - lo) * k / 16));
      return out;
    };
    std::optional<std::array<float, 2>> fallback;
    for (float y : spread(y1, y2))
      for (float x : spread(x1, x2)) {
        // Rounding may push a point out of a very narrow area, so it is tested against the
        // original one.
        if (!a.contains(x, y) || !onScreen(x, y)) continue;
        bool taken = false;
        // Rows are taken in order, so an earlier row that holds the point and whose condition is
        // met would act in place of this one.
        for (std::size_t q = 0; q < r && !taken; ++q)
          taken = rows[q].area.contains(x, y) && rows[q].condition();
        if (taken || topTouch(x, y) != &view) continue;
        if (!topTap(x, y)) return std::array{x, y};
        // Remembers the first point that would tap something as well, to be used just when no
        // cleaner point turns up.
        if (!fallback) fallback = std::array{x, y};
      }
    return fallback;
  }

  // Tries the centre alone, unlike pointFor(): a target covered there gives no move even if an
  // edge is free. The -1 marks a move that belongs to no hotspot.
  void addPress(std::vector<Move>& out, const std::string& what,
                const engine::DisplayObject& target) const {
    if (!target.visibleOnScreen()) return;
    const auto p = centreOnStage(target);
    if (onScreen(p[0], p[1]) && topTouch(p[0], p[1]) == &target)
      out.push_back({what, {{p[0], p[1]}}, 0, -1});
  }

  // The briefcase is opened for an item's tap and closed after it: it is closed between moves,
  // which changes no rule of a room and halves the states. Open, it covers more of the screen.
  void addItemMoves(std::vector<Move>& out) const {
    const auto& bag = *room_.briefcase_;
    if (!bag.button->visibleOnScreen() || bag.status != "collapsed") return;
    const auto button = centreOnStage(*bag.button);
    if (!onScreen(button[0], button[1]) || topTouch(button[0], button[1]) != bag.button.get())
      return;
    // The lowered panel is taken to rest at y 0. From -270 it moves 270 down, so an icon at y -100
    // is tapped at 170.
    const float lowered = -bag.group->y;  // how far the panel moves when it is opened
    // Waits for the clock after the tap, so that the panel has arrived before the icon is touched.
    const Tap toggle{button[0], button[1], true, 0};
    for (const auto& it : bag.items) {
      if (!it.icon->visible) continue;
      const auto icon = centreOnStage(*it.icon);
      // Only the screen edge is tested: the boxes were collected with the panel up and say nothing
      // of what lies over the icon once it is down.
      if (!onScreen(icon[0], icon[1] + lowered)) continue;
      out.push_back({(it.selected ? "deselect " : "select ") + it.name,
                     {toggle, {icon[0], icon[1] + lowered}, {button[0], button[1] + lowered, true}},
                     0,
                     -1});
    }
  }

  // A lock set to its solution, cell by cell, or moved away from it by one tap.
  void addLockMove(std::vector<Move>& out, const CombinationLock& lock) const {
    if (!lock.group->visibleOnScreen()) return;
    const auto& cells = lock.cells();
    const auto& solution = lock.solution();
    // Without a solution for each cell the taps cannot be worked out, so no move is offered.
    if (cells.empty() || solution.size() != cells.size()) return;
    Move move;
    const bool solved = lock.solved();
    move.what = "lock " + lock.flag() + (solved ? " away from its solution" : " to its solution");
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const Cell& c = *cells[i];
      // The number of taps wraps round: from 8 to 1 with 10 positions, -7 % 10 is -7, plus 10
      // gives 3. A cell at 0 takes as many taps as its solution says, since the formula would give
      // 0 for a solution equal to the number of positions and leave the cell unset. A solved lock
      // gets one tap on its first cell.
      int taps =
          solved ? (i == 0 ? 1 : 0)
                 : (c.listPos == 0
                        ? solution[i]
                        : ((solution[i] - c.listPos) % c.positions + c.positions) % c.positions);
      if (taps == 0) continue;
      const auto p = centreOnStage(c.shape());
      // One cell out of reach drops the whole move, because a partly set lock would not be what
      // its name promises. Cells answer to taps, so the list of taps is asked, not that of
      // touches.
      if (!onScreen(p[0], p[1]) || topTap(p[0], p[1]) != &c.shape()) return;
      for (int k = 0; k < taps; ++k) move.taps.push_back({p[0], p[1]});
    }
    if (!move.taps.empty()) out.push_back(std::move(move));
  }

  void addKeypadMoves(std::vector<Move>& out) const {
    const auto& pad = room_.numPadGroup;
    // A keypad whose x is not 0 is out of its place and offers no moves.
    if (!pad || !pad->visibleOnScreen() || pad->x != 0) return;
    // Finds a key by name and gives its centre, or nothing when the key is off the screen or
    // covered there.
    auto key = [&](const std::string& name) -> std::optional<std::array<float, 2>> {
      for (const auto& k : pad->keys)
        if (k->name == name) {
          const auto p = centreOnStage(*k);
          if (onScreen(p[0], p[1]) && topTouch(p[0], p[1]) == k.get()) return p;
        }
      return std::nullopt;
    };
    // Types the digits and then enter; the digit 7 presses the key named key7. If one key cannot
    // be pressed, no move is added at all.
    auto typed = [&](const std::string& what, const std::string& digits) {
      Move m{what, {}, 0, -1};
      for (char d : digits) {
        auto p = key(std::string("key") + d);
        if (!p) return;
        m.taps.push_back({(*p)[0], (*p)[1]});
      }
      auto enter = key("enter");
      if (!enter) return;
      m.taps.push_back({(*enter)[0], (*enter)[1]});
      out.push_back(std::move(m));
    };
    typed("keypad: the code " + pad->code, pad->code);
    // One wrong code stands for the rest: 1, or 2 where 1 is the right one.
    typed("keypad: a wrong code", pad->code == "1" ? "2" : "1");
    if (auto clear = key("clear"))
      out.push_back({"keypad: clear", {{(*clear)[0], (*clear)[1]}}, 0, -1});
  }

  shell::App& app_;
  Room& room_;
  shell::Globals& g_;
  // Holding the objects here keeps the bare pointers in the index, the boxes and the content tests
  // valid for as long as the explorer lives.
  std::vector<engine::ObjectPtr> objects_;
  std::unordered_map<const engine::DisplayObject*, std::size_t> index_;
  // Runs parallel to the objects, as do the kinds and the lock flags: one index serves the four
  // lists.
  std::vector<std::string> baseline_;
  std::vector<Kind> kinds_;
  std::vector<bool> inLock_;
  std::vector<const engine::DisplayObject*> topLevel_;
  std::vector<Box> touches_, taps_;
  std::vector<std::pair<std::size_t, std::size_t>> rowIds_;
  std::vector<std::string> hotspotNames_;
  std::vector<std::string> contentNames_;
  std::vector<std::function<bool()>> content_;
  // From an object's index to its piece of content. Items have no entry, as they are not found
  // through a view.
  std::map<int, int> contentIndex_;
  std::array<float, 4> screen_{};
};

namespace {

// Stands for the outside of the room as the target of an edge. It is no index into the states, so
// code that follows edges must test for it.
constexpr int kExitState = -1;

struct Edge {
  int to;
  int move;  // its index among the moves of the state it leaves
};

// The level select's button of a level, on screen before any scrolling.
std::array<float, 2> levelButton(int level) {
  // Levels 1 to 8 lie in rows of four, 65 apart: level 6 is column 1, row 1, at 245, 190. Level 9
  // and those after it lie in the row below.
  if (level >= 9) return {level == 9 ? 246.f : 311.f, 255.f};
  return {180.f + 65.f * ((level - 1) % 4), 125.f + 65.f * ((level - 1) / 4)};
}

}  // namespace

// Walks through the menus by taps, as a player would, and checks the scene after each screen. Null
// means that the level was not reached or that its scene is not a Room.
Room* enterFromMenu(shell::App& app, int level) {
  auto& e = app.engine;
  for (int k = 1; k <= level && k <= shell::kLevelCount; ++k)
    app.settings.record.levelData[k - 1].open = true;
  // Through the main menu, which discards the room left, so that the level is built afresh.
  if (e.scenes->current() != "menu") e.scenes->gotoScene("menu");
  e.settle();
  if (e.alerts.isOpen()) e.alerts.dismiss();
  app.engine.tap(240, 150);
  if (e.scenes->current() != "levels") return nullptr;
  const auto b = levelButton(level);
  app.engine.tap(b[0], b[1]);
  // The same 600 ms that runnerScript() writes after these taps; the two must stay equal for a
  // script to start where the search did.
  e.clock.advanceTo(e.clock.now() + 600, [&e] { e.settle(); });
  if (e.scenes->current() != "level" + std::to_string(level)) return nullptr;
  return dynamic_cast<Room*>(e.scenes->currentScene());
}

// Runs the search, judges its graph and replays the findings. The callback is called once for the
// search and again for each replay, so it must be able to enter the room repeatedly.
Exploration explore(shell::App& app, const std::function<Room*()>& enter, std::size_t bound) {
  Exploration out;
  out.bound = bound;
  // What the app context holds on the way in, which the exploration changes and a replay needs.
  const shell::Globals before = app.globals;
  Room* room = enter();
  if (!room) {
    out.room = false;
    return out;
  }
  // The lists from here on share the state's index. Snapshot, parent and move are added when a
  // state is found, the rest when its turn comes, in the same order.
  std::vector<std::string> states;
  std::unordered_map<std::string, int> ids;
  std::vector<int> parent;
  std::vector<Move> via;
  std::vector<std::vector<Edge>> edges;
  std::vector<Bits> seen;
  std::vector<std::vector<int>> locations;
  std::vector<std::string> where;

  Explorer x(app, *room);
  x.settle();
  // Returns the index of the state, known or new, or -2 when the bound leaves no room for it. The
  // key decides whether it is new; the snapshot that came first is the one kept.
  auto add = [&](std::string key, std::string s, int from, const Move& move) {
    auto [it, fresh] = ids.try_emplace(std::move(key), static_cast<int>(states.size()));
    if (!fresh) return it->second;
    if (states.size() >= bound) {
      // Takes the entry out again, as it would name a state that was not stored.
      ids.erase(it);
      out.bounded = true;
      return -2;
    }
    states.push_back(std::move(s));
    // The first way in is kept. As states are handled in the order found, it has the fewest moves,
    // though not always the fewest taps.
    parent.push_back(from);
    via.push_back(move);
    return it->second;
  };
  add(x.key(), x.snapshot(), -1, {});
  std::vector<bool> acted(x.hotspotNames().size());
  int exitFrom = -1;
  Move exitMove;

  // The list of states is also the queue: it grows while the loop runs, which then goes on to the
  // new ones. States are reached by index because growth may move them in memory.
  for (std::size_t id = 0; id < states.size(); ++id) {
    x.restore(states[id]);
    // What is seen and where must be read before a move is played, while the display still shows
    // this state.
    seen.push_back(x.seen());
    locations.push_back(x.locationViews());
    where.push_back(x.where());
    auto moves = x.moves();
    edges.emplace_back();
    for (std::size_t m = 0; m < moves.size(); ++m) {
      // A hotspot counts as acting once a state offers a tap for it, whatever the tap then does.
      if (moves[m].hotspot >= 0) acted[moves[m].hotspot] = true;
      // The first move starts from the state restored above; later ones find the room as the move
      // before left it.
      if (m > 0) x.restore(states[id]);
      Move move = moves[m];
      const auto outcome = x.play(move);
      if (outcome == Explorer::Outcome::leaves)
        throw std::runtime_error("\"" + move.what + "\" leaves the room or never settles (now " +
                                 app.engine.scenes->current() + ")");
      if (outcome == Explorer::Outcome::exits) {
        edges[id].push_back({kExitState, static_cast<int>(m)});
        // States come in order of distance, so the first exit met is also the one with the fewest
        // moves.
        if (exitFrom < 0) {
          exitFrom = static_cast<int>(id);
          exitMove = move;
        }
        continue;
      }
      const int to = add(x.key(), x.snapshot(), static_cast<int>(id), move);
      // A state dropped at the bound gets no edge, so edges lead to stored states or to the exit.
      if (to >= 0) edges[id].push_back({to, static_cast<int>(m)});
    }
  }
  out.states = states.size();
  const std::size_t n = states.size();

  // Follows the parents back to state 0, which no move led to, and turns the list round. For state
  // 0 itself the path is empty.
  auto pathTo = [&](int s) {
    std::vector<Move> path;
    for (int at = s; at > 0; at = parent[at]) path.push_back(via[at]);
    std::reverse(path.begin(), path.end());
    return path;
  };
  // The move along an edge, played again for its wait.
  auto moveOf = [&](int from, const Edge& e) {
    // Fresh moves carry no measured waits, so the move is played once more to fill them in.
    x.restore(states[from]);
    Move m = x.moves().at(e.move);
    x.play(m);
    return m;
  };

  // Which states can still reach the exit, and which can still show each piece of content.
  std::vector<std::vector<int>> preds(n);
  for (std::size_t s = 0; s < n; ++s)
    for (const auto& e : edges[s])
      if (e.to >= 0) preds[e.to].push_back(static_cast<int>(s));
  // Spreads the marks against the edges: afterwards a state is marked if it was marked at first or
  // some way on from it leads to such a state. A state enters the queue once, so loops in the
  // graph do no harm.
  auto backwards = [&](std::vector<bool>& mark) {
    std::deque<int> queue;
    for (std::size_t s = 0; s < n; ++s)
      if (mark[s]) queue.push_back(static_cast<int>(s));
    while (!queue.empty()) {
      const int s = queue.front();
      queue.pop_front();
      for (int p : preds[s])
        if (!mark[p]) {
          mark[p] = true;
          queue.push_back(p);
        }
    }
  };
  std::vector<bool> live(n);
  for (std::size_t s = 0; s < n; ++s)
    for (const auto& e : edges[s]) live[s] = live[s] || e.to == kExitState;
  backwards(live);
  const std::size_t units = x.contentCount();
  // Bit c of a state says that content c is on screen there or in some state that can follow.
  std::vector<Bits> reach(n, Bits((units + 63) / 64));
  for (std::size_t c = 0; c < units; ++c) {
    std::vector<bool> mark(n);
    for (std::size_t s = 0; s < n; ++s) mark[s] = test(seen[s], c);
    backwards(mark);
    for (std::size_t s = 0; s < n; ++s)
      if (mark[s]) set(reach[s], c);
  }

  out.exitReachable = exitFrom >= 0;
  // States are numbered as found, so the last index is the newest state.
  if (out.bounded) out.lastFound = pathTo(static_cast<int>(n) - 1);
  if (out.exitReachable) {
    out.shortest = pathTo(exitFrom);
    out.shortest.push_back(exitMove);
  }
  for (std::size_t h = 0; h < acted.size(); ++h)
    if (!acted[h]) out.idleHotspots.push_back(x.hotspotNames()[h]);

  // Dead ends, by the move that enters them; lost content, by the move that loses it.
  struct Group {
    // The first edge found with a given move text, used later for its path and its replay. The
    // lost content is that of this first edge, while the set gathers the states entered by all
    // edges of the same text.
    int from;
    Edge edge;
    std::string lost;
    std::set<int> into;
  };
  std::map<std::string, Group> dead, lost;
  // The maps sort by text; these lists keep the order of discovery for the report.
  std::vector<std::string> deadOrder, lostOrder;
  for (std::size_t s = 0; s < n && !out.bounded; ++s) out.deadStates += !live[s];
  // A search stopped at its bound has states whose ways on were never tried: it finds nothing.
  for (std::size_t u = 0; u < n && out.exitReachable && !out.bounded; ++u) {
    // Starting from live states alone reports the step that crosses into a dead end, not the moves
    // made within it.
    if (!live[u]) continue;
    for (const auto& e : edges[u]) {
      if (e.to < 0) continue;
      const auto v = static_cast<std::size_t>(e.to);
      auto note = [&](std::map<std::string, Group>& groups, std::vector<std::string>& order,
                      const std::string& gone) {
        x.restore(states[u]);
        const std::string what = x.moves().at(e.move).what;
        auto [it, fresh] = groups.try_emplace(what, Group{static_cast<int>(u), e, gone, {}});
        if (fresh) order.push_back(what);
        it->second.into.insert(e.to);
      };
      if (!live[v]) {
        note(dead, deadOrder, "");
        continue;
      }
      std::string gone;
      for (std::size_t c = 0; c < units; ++c) {
        // A loss is content still within reach before the move and out of reach after it. Content
        // on screen before the move is left out, as the player has it in view already.
        if (!test(reach[u], c) || test(reach[v], c) || test(seen[u], c)) continue;
        // A place's view goes when the place changes (its location re-pointed, now or later).
        bool place = false;
        for (int view : locations[u]) place = place || x.contentOfView(view) == static_cast<int>(c);
        if (!place) gone += (gone.empty() ? "" : ", ") + x.contentNames()[c];
      }
      if (!gone.empty()) note(lost, lostOrder, gone);
    }
  }
  // Works by restoring and playing in the first room, so the findings must be complete before the
  // first replay enters another one.
  auto finding = [&](const std::string& what, const Group& grp, const std::string& detail) {
    Finding f{what, detail + " (first on " + where[grp.from] + ")", pathTo(grp.from)};
    f.path.push_back(moveOf(grp.from, grp.edge));
    return f;
  };
  for (const auto& what : deadOrder)
    out.deadEnds.push_back(finding(
        what, dead[what],
        "leads to " + std::to_string(dead[what].into.size()) + " state(s) with no way out"));
  for (const auto& what : lostOrder)
    out.lost.push_back(finding(what, lost[what], "loses " + lost[what].lost));

  // Every reported path, played again in a fresh room, must pass through the states it was found
  // in: otherwise the room keeps state that its snapshot misses.
  auto statesTo = [&](int s) {
    // The states after each move, in step with pathTo(): entry i is where move i should end. The
    // caller appends the target of the last edge.
    std::vector<int> ids;
    for (int at = s; at > 0; at = parent[at]) ids.push_back(at);
    std::reverse(ids.begin(), ids.end());
    return ids;
  };
  auto replay = [&](const std::string& name, std::vector<Move> path, std::vector<int> expect) {
    // The globals are put back before the room is entered, since solved flags and counters left by
    // the search would otherwise carry over into the new one.
    app.globals.check = before.check;
    app.globals.check2 = before.check2;
    app.globals.puzzle1 = before.puzzle1;
    app.globals.puzzle2 = before.puzzle2;
    app.globals.exitPicture = before.exitPicture;
    app.globals.solved = before.solved;
    Room* fresh = enter();
    if (!fresh) {
      out.snapshotProblems.push_back(name + ": the room could not be entered again");
      return;
    }
    // A new explorer, as the old one points into the old room. Keys hold indexes and values, not
    // addresses, so they can be looked up among the states of the first search.
    Explorer y(app, *fresh);
    y.settle();
    for (std::size_t i = 0; i < path.size(); ++i) {
      const auto outcome = y.play(path[i]);
      const bool exits = expect[i] == kExitState;
      auto same = [&] {
        auto it = ids.find(y.key());
        return it != ids.end() && it->second == expect[i];
      };
      // The exit has no key to compare, so there the outcome alone must match. The first
      // difference ends the replay, because later moves would start from the wrong state.
      if ((outcome == Explorer::Outcome::exits) != exits || (!exits && !same())) {
        out.snapshotProblems.push_back(name + ": move " + std::to_string(i + 1) + " (" +
                                       path[i].what + ") ends elsewhere when played again");
        return;
      }
    }
  };
  if (out.exitReachable) {
    auto ids = statesTo(exitFrom);
    ids.push_back(kExitState);
    replay("the way out", out.shortest, ids);
  }
  auto replayGroups = [&](const char* kind, const std::vector<Finding>& found,
                          std::map<std::string, Group>& groups) {
    for (const auto& f : found) {
      const Group& grp = groups[f.what];
      auto ids = statesTo(grp.from);
      ids.push_back(grp.edge.to);
      replay(std::string(kind) + " \"" + f.what + "\"", f.path, ids);
    }
  };
  replayGroups("the dead end", out.deadEnds, dead);
  replayGroups("the loss", out.lost, lost);
  return out;
}

namespace {

std::string waitFor(long long ms) {
  // A tween ends on the first frame after its time, which moves with the clock's phase: wait a
  // frame and a little more than the explorer did.
  return "wait " + std::to_string((ms + 50 + 9) / 10 * 10) + "\n";
}

// Starts from the default settings and opens the levels up to this one, as enterFromMenu() does in
// the running game.
std::string settingsWithLevelsOpen(int level) {
  auto record = shell::GameSettings::defaults();
  for (int k = 1; k <= level; ++k) record.levelData[k - 1].open = true;
  return record.toJson().dump();
}

// A finding that is expected, with the reason for keeping it. The flag is set when the search
// finds it again; one that stays unmet is reported as stale.
struct Known {
  std::string kind, what, reason;
  bool met = false;
};

// The known findings of `level`: lines "LEVEL | dead end or lost content | WHAT | REASON".
std::vector<Known> readKnown(const std::string& file, int level, std::string& problem) {
  // No file name means no known findings and is not an error. Other failures are told through the
  // problem text, which the caller must test, as the list is empty then too.
  std::vector<Known> out;
  if (file.empty()) return out;
  std::ifstream in(file);
  if (!in) {
    problem = "cannot read " + file;
    return out;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> parts;
    std::stringstream fields(line);
    for (std::string part; std::getline(fields, part, '|');) {
      // Trims spaces but not tabs. A field of spaces becomes empty, which is how a line for "no
      // way out" leaves its third field blank.
      const auto a = part.find_first_not_of(' '), b = part.find_last_not_of(' ');
      parts.push_back(a == std::string::npos ? "" : part.substr(a, b - a + 1));
    }
    // The form is checked before the level, so a bad line of another level also rejects the file.
    if (parts.size() != 4 || parts[3].empty() ||
        (parts[1] != "dead end" && parts[1] != "lost content" && parts[1] != "no way out")) {
      problem = file + ":" + std::to_string(number) +
                ": want LEVEL | dead end, lost content or no way out | WHAT | REASON";
      return {};
    }
    // Levels are compared as text: 03 does not match level 3.
    if (parts[0] == std::to_string(level)) out.push_back({parts[1], parts[2], parts[3]});
  }
  return out;
}

}  // namespace

// A shell fragment for the levels that need opening first, empty for the others. The quoted end
// mark keeps the shell from expanding anything within the JSON.
std::string runnerSetup(int level) {
  if (level <= 1 || level >= 9) return "";
  return "cat >\"$data/settings.json\" <<'JSON'\n" + settingsWithLevelsOpen(level) + "\nJSON\n";
}

// Begins with the taps and the wait of enterFromMenu(), so the path starts from the same state.
// Waits come from the moves as played; a path whose moves were not played would run without them.
std::string runnerScript(int level, const std::vector<Move>& path, bool exits) {
  const auto b = levelButton(level);
  std::string s = "# Level " + std::to_string(level) + ", as the explorer found it" +
                  (level > 1 && level < 9 ? " (the .setup beside it opens the level)" : "") +
                  "\ntap 240 150\ntap " + number(b[0]) + " " + number(b[1]) + "\nwait 600\n";
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Move& m = path[i];
    s += "# " + m.what + "\n";
    for (const auto& t : m.taps) {
      s += "tap " + number(t.x) + " " + number(t.y) + "\n";
      if (t.settles && t.waitMs > 0) s += waitFor(t.waitMs);
    }
    // The search does not run the exit's clock, so there is no measured wait for it and a fixed
    // one is written.
    if (exits && i + 1 == path.size())
      s += "wait 800\n";
    else if (m.waitMs > 0)
      s += waitFor(m.waitMs);
  }
  return s + "dump\n";
}

// Returns 0 when the room passes, 1 when something differs from the known list, the search is
// incomplete or a replay fails, 2 for errors, and 77, which test harnesses commonly read as
// skipped, when the level is not a room.
int exploreCommand(shell::App& app, const engine::Options& options) {
  const int level = options.explore;
  if (level > shell::kLevelCount) {
    std::fprintf(stderr, "error: there is no level %d; the levels are 1 to %d\n", level,
                 shell::kLevelCount);
    return 2;
  }
  std::string problem;
  auto known = readKnown(options.knownFindings, level, problem);
  if (!problem.empty()) {
    std::fprintf(stderr, "error: %s\n", problem.c_str());
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  Exploration found;
  try {
    found = explore(
        app, [&app, level] { return enterFromMenu(app, level); }, options.exploreBound);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: level %d: %s\n", level, e.what());
    return 2;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (!found.room) {
    std::printf("level %d is not a room yet: nothing to explore\n", level);
    return 77;
  }
  const std::string scene = "level" + std::to_string(level);
  // Writes the script and, where the level needs one, its setup file, and returns the note for the
  // report. Without a directory it writes nothing and returns an empty text.
  auto write = [&](const std::string& name, const std::vector<Move>& path, bool exits) {
    if (options.scriptsDir.empty()) return std::string();
    std::filesystem::create_directories(options.scriptsDir);
    const auto base = std::filesystem::path(options.scriptsDir) / (scene + "_" + name);
    std::ofstream(base.string() + ".txt") << runnerScript(level, path, exits);
    if (const auto setup = runnerSetup(level); !setup.empty())
      std::ofstream(base.string() + ".setup") << setup;
    return " (" + base.string() + ".txt)";
  };
  auto steps = [](const std::vector<Move>& path) {
    std::size_t taps = 0;
    for (const auto& m : path) taps += m.taps.size();
    return std::to_string(path.size()) + " moves, " + std::to_string(taps) + " taps";
  };

  int unknown = 0;
  // Settles a finding against the known list, where kind and text must match exactly. One that is
  // not listed adds to the count that fails the run.
  auto hold = [&](const std::string& kind, const std::string& what) {
    for (auto& k : known)
      if (k.kind == kind && k.what == what) {
        k.met = true;
        std::printf("  known, kept on purpose: %s\n", k.reason.c_str());
        return;
      }
    ++unknown;
  };

  std::printf("level %d: %zu states in %.2f s%s\n", level, found.states, seconds,
              found.bounded ? (", stopped at the bound of " + std::to_string(found.bound) +
                               " states: the search is incomplete")
                                  .c_str()
                            : "");
  if (found.bounded) {
    std::printf("the last state found is reached by:\n");
    for (const auto& m : found.lastFound) std::printf("  %s\n", m.what.c_str());
  }
  if (found.exitReachable) {
    std::printf("exit reachable: the shortest way out takes %s%s\n", steps(found.shortest).c_str(),
                write("way_out", found.shortest, true).c_str());
    for (const auto& m : found.shortest) std::printf("  %s\n", m.what.c_str());
  } else {
    std::printf("no way out: the exit cannot be reached from the first frame\n");
    // This finding has no move to name, so its text is empty, matching a blank third field in the
    // known list.
    hold("no way out", "");
  }
  auto list = [&](const std::string& heading, const std::string& kind, const std::string& file,
                  const std::vector<Finding>& findings) {
    std::printf("%s: %s\n", heading.c_str(), findings.empty() ? "none" : "");
    for (std::size_t i = 0; i < findings.size(); ++i) {
      const auto& f = findings[i];
      std::printf("  %s: %s; reached in %s%s\n", f.what.c_str(), f.detail.c_str(),
                  steps(f.path).c_str(),
                  write(file + std::to_string(i + 1), f.path, false).c_str());
      hold(kind, f.what);
    }
  };
  list("dead ends", "dead end", "dead_end_", found.deadEnds);
  list("lost content", "lost content", "lost_", found.lost);
  // For information: idle hotspots do not count towards a failure.
  std::printf("hotspots that never act: %s\n", found.idleHotspots.empty() ? "none" : "");
  for (const auto& h : found.idleHotspots) std::printf("  %s\n", h.c_str());
  for (const auto& p : found.snapshotProblems) std::printf("snapshot problem: %s\n", p.c_str());
  // An entry that no longer matches fails the run too, so the list cannot keep lines that have
  // lost their meaning.
  for (const auto& k : known)
    if (!k.met) {
      std::printf("stale known finding (no longer found): %s | %s\n", k.kind.c_str(),
                  k.what.c_str());
      ++unknown;
    }
  const bool fails = unknown > 0 || found.bounded || !found.snapshotProblems.empty();
  if (unknown > 0) std::printf("FAILED: %d finding(s) not as the known list says\n", unknown);
  if (found.bounded) std::printf("FAILED: the search is incomplete\n");
  if (!found.snapshotProblems.empty()) std::printf("FAILED: the snapshot misses room state\n");
  if (!fails) std::printf("passed\n");
  std::fflush(stdout);
  return fails ? 1 : 0;
}

}  // namespace room
