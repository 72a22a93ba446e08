/*
 * Builds a lock out of tappable cells and keeps one solved flag in the app context up to date. The
 * add methods create a cell's display objects, put them into the lock's group and bind their taps
 * and wheel turns to `step`, which moves the cell, redraws it through `show` and writes the result
 * of `solved` into the flag. Positions count from 1, and solutions given by name are turned into
 * such positions once, so checking compares integers only. Cells therefore have to be added before
 * the solution is set. The group stacks its contents in the order they are inserted, so the order
 * of the add calls matters too.
 */
#include "room/lock.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace room {

namespace {

std::vector<std::string> letters() {
  std::vector<std::string> out;
  for (char c = 'A'; c <= 'Z'; ++c) out.emplace_back(1, c);
  return out;
}

std::vector<std::string> digits() {
  std::vector<std::string> out;
  for (char c = '0'; c <= '9'; ++c) out.emplace_back(1, c);
  return out;
}

std::shared_ptr<engine::Rect> cellSquare(float x, float y, float radius) {
  auto r = std::make_shared<engine::Rect>(50, 50, radius);
  r->x = x;
  r->y = y;
  r->fill = {0, 0, 0, 1};
  r->stroke = kCellStroke;
  r->strokeWidth = 2;
  r->additive = true;
  return r;
}

}  // namespace

// Position k of a colour cell is entry k - 1 here and in `kColourNames`. Black has to stay first,
// because the marks skip position 1, and a further colour also needs a mark and a higher count in
// `addColourCell`.
const std::vector<engine::Color> kColourList = {
    {0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 1, 1}};
const std::vector<engine::Color> kWordColourList = {
    {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 1, 1, 1}, {0.2f, 0.4f, 0.8f, 1}, {1, 0, 1, 1}};
const std::vector<std::string> kColourNames = {"black", "green", "red", "blue", "cyan"};
const std::vector<std::string> kWordColourNames = {"red", "green", "cyan", "steel blue", "magenta"};
const std::string kNoPicture = "no picture";
const std::vector<std::string> kLetters = letters();
const std::vector<std::string> kDigits = digits();

// The add methods set either the square or the text, so one of the two is there to return.
engine::DisplayObject& Cell::shape() const {
  if (square) return *square;
  return *text;
}

// Needs `listPos` between 1 and `positions`. Text and colour word cells start at 0, so this must
// not be called on them before their first step.
void Cell::show() {
  switch (kind) {
    case Kind::Colour:
      square->fill = kColourList[listPos - 1];
      // At position 3 (red) the mark with index 1 shows; at position 1 the index sought is -1,
      // which matches none, so black stays bare.
      for (std::size_t i = 0; i < marks.size(); ++i)
        marks[i]->visible = static_cast<int>(i) == listPos - 2;
      break;
    case Kind::Picture:
      for (std::size_t i = 0; i < pictures.size(); ++i)
        pictures[i]->visible = listPos >= 2 && static_cast<int>(i) == listPos - 2;
      break;
    case Kind::Text:
      text->text = values[listPos - 1];
      break;
    case Kind::ColourWord:
      text->color = kWordColourList[listPos - 1];
      break;
  }
}

std::vector<std::string> Cell::valueNames() const {
  switch (kind) {
    case Kind::Colour:
      return kColourNames;
    case Kind::ColourWord:
      return kWordColourNames;
    case Kind::Text:
      return values;
    case Kind::Picture:
      break;
  }
  // Two pictures with the same base name in different folders get equal names here, and
  // `positionOf` then finds the earlier one.
  std::vector<std::string> names = {kNoPicture};
  for (const auto& p : pictures) names.push_back(std::filesystem::path(p->file).stem().string());
  return names;
}

CombinationLock::CombinationLock(shell::App& app, std::string flag)
    : app_(app), flag_(std::move(flag)) {
  group->visible = false;
  (void)app_.globals.solved[flag_];  // a flag that does not exist is a mistake in the room
}

// Goes in before the cells, or it would be stacked over them.
void CombinationLock::addBackground(float x, float y) {
  auto bg = app_.engine.newPicture("assets/screen.png", 320, 225);
  bg->x = x;
  bg->y = y;
  group->insert(bg);
}

std::shared_ptr<engine::Text> CombinationLock::addLabel(const std::string& text, float x, float y,
                                                        float size, engine::Color color,
                                                        bool additive, const std::string& name) {
  auto label = std::make_shared<engine::Text>(text, engine::Font::Bold, size);
  label->name = name;
  label->x = x;
  label->y = y;
  label->color = color;
  label->additive = additive;
  group->insert(label);
  return label;
}

// Takes ownership of the cell. The handlers keep a reference to it and the lock's `this`: the cell
// stays at its heap address while `cells_` grows, but the lock itself must stay in place and
// outlive any use of the handlers.
Cell& CombinationLock::add(std::unique_ptr<Cell> cell) {
  Cell& c = *cell;
  c.shape().name = c.name;
  group->insert(c.square ? engine::ObjectPtr(c.square) : engine::ObjectPtr(c.text));
  // Cells react to taps only, so the touch itself goes on to the view beneath.
  c.shape().onTap = [this, &c](const engine::Tap&) {
    tap(c);
    return true;
  };
  // The desktop's wheel (and right click) steps the cell and goes no further.
  c.shape().onWheel = [this, &c](const engine::Wheel& w) {
    step(c, w.steps);
    return true;
  };
  cells_.push_back(std::move(cell));
  return c;
}

Cell& CombinationLock::addColourCell(const std::string& name, float x, float y) {
  auto c = std::make_unique<Cell>(
      Cell{Cell::Kind::Colour, name, 1, 5, cellSquare(x, y, 10), {}, {}, {}, {}});
  // The square enters the group here, ahead of its marks, so that they are drawn over it.
  Cell& cell = add(std::move(c));
  struct Shape {
    float w, h, radius, rotation;
  };
  // Dark with a light rim, so that each shows on every colour; they take no touches.
  constexpr Shape kMarks[] = {{18, 18, 9, 0}, {16, 16, 0, 0}, {16, 16, 0, 45}, {26, 9, 2, 0}};
  for (const auto& m : kMarks) {
    auto mark = std::make_shared<engine::Rect>(m.w, m.h, m.radius);
    mark->x = x;
    mark->y = y;
    mark->rotation = m.rotation;
    mark->fill = {0.08f, 0.08f, 0.1f, 0.85f};
    mark->stroke = {1, 1, 1, 0.9f};
    mark->strokeWidth = 1.5f;
    mark->visible = false;
    group->insert(mark);
    cell.marks.push_back(mark);
  }
  return cell;
}

Cell& CombinationLock::addPictureCell(const std::string& name, float x, float y,
                                      const std::vector<std::string>& pictures) {
  // One position more than there are pictures, for the empty first one: three pictures give four
  // positions.
  auto c = std::make_unique<Cell>(Cell{Cell::Kind::Picture,
                                       name,
                                       1,
                                       static_cast<int>(pictures.size()) + 1,
                                       cellSquare(x, y, 0),
                                       {},
                                       {},
                                       {},
                                       {}});
  for (const auto& file : pictures) {
    auto p = app_.engine.newPicture(file, 50, 50);
    p->x = x;
    p->y = y;
    p->visible = false;
    c->pictures.push_back(p);
  }
  return add(std::move(c));
}

// The pictures of a cell added after this call would not be in the group.
void CombinationLock::addCellPictures() {
  for (const auto& c : cells_)
    for (const auto& p : c->pictures) group->insert(p);
}

Cell& CombinationLock::addTextCell(const std::string& name, float x, float y, float size,
                                   const std::vector<std::string>& values, engine::Color color,
                                   bool additive) {
  auto t = std::make_shared<engine::Text>("*", engine::Font::Bold, size);
  t->x = x;
  t->y = y;
  t->color = color;
  t->additive = additive;
  // Position 0 stands for the untouched "*". Solution positions start at 1, so the lock cannot be
  // solved while this cell is untouched.
  auto c = std::make_unique<Cell>(
      Cell{Cell::Kind::Text, name, 0, static_cast<int>(values.size()), nullptr, t, {}, values, {}});
  return add(std::move(c));
}

Cell& CombinationLock::addColourWordCell(const std::string& name, float x, float y,
                                         const std::string& word) {
  auto t = std::make_shared<engine::Text>(word, engine::Font::Bold, 30);
  t->x = x;
  t->y = y;
  t->additive = true;
  // Starts at position 0 in the text's default colour; the first step forward gives it the first
  // colour of the list.
  auto c = std::make_unique<Cell>(Cell{Cell::Kind::ColourWord, name, 0, 5, nullptr, t, {}, {}, {}});
  return add(std::move(c));
}

// In a cell over `kDigits`, "7" is found at index 7 and so becomes position 8.
int CombinationLock::positionOf(const Cell& cell, const std::string& value) const {
  const auto names = cell.valueNames();
  const auto it = std::find(names.begin(), names.end(), value);
  if (it == names.end())
    throw std::invalid_argument("the lock of " + flag_ + ": cell " + cell.name + " cannot show \"" +
                                value + "\"");
  return static_cast<int>(it - names.begin()) + 1;
}

void CombinationLock::solveWith(const std::vector<std::string>& values) {
  if (values.size() != cells_.size())
    throw std::invalid_argument("the lock of " + flag_ + " has " + std::to_string(cells_.size()) +
                                " cells, its solution " + std::to_string(values.size()));
  // If a later value is unknown, the throw leaves a shorter solution behind, which `solved`
  // rejects by its size.
  solution_.clear();
  for (std::size_t i = 0; i < values.size(); ++i)
    solution_.push_back(positionOf(*cells_[i], values[i]));
  pair_ = false;
}

void CombinationLock::solveWithPair(const std::string& p, const std::string& q) {
  // Throws unless the lock has exactly two cells, which the indexing below relies on. It also
  // clears `pair_`, so that is set last.
  solveWith({p, q});
  // Either cell may hold either value, so each value must sit at one position in both lists.
  if (positionOf(*cells_[1], p) != solution_[0] || positionOf(*cells_[0], q) != solution_[1])
    throw std::invalid_argument("the lock of " + flag_ +
                                ": a pair needs the same list in both cells");
  pair_ = true;
}

void CombinationLock::addPictureClue(const std::shared_ptr<engine::Picture>& picture, float x,
                                     float y) {
  picture->x = x;
  picture->y = y;
  picture->visible = true;
  group->insert(picture);
}

bool CombinationLock::solved() const {
  // Before a solution is set the sizes differ, so a lock with cells counts as unsolved.
  if (solution_.size() != cells_.size()) return false;
  if (pair_) {
    // With the solution 3 and 5, the cells may hold 3 and 5 or 5 and 3, but not 3 and 3.
    const int a = cells_[0]->listPos, b = cells_[1]->listPos;
    return (a == solution_[0] && b == solution_[1]) || (a == solution_[1] && b == solution_[0]);
  }
  for (std::size_t i = 0; i < cells_.size(); ++i)
    if (cells_[i]->listPos != solution_[i]) return false;
  return true;
}

// The flag follows every single step in both directions, so moving a cell off the solution makes
// it false again. Zero steps change nothing, not even the flag.
void CombinationLock::step(Cell& c, int steps) {
  for (; steps > 0; --steps) {
    if (++c.listPos > c.positions) c.listPos = 1;
    c.show();
    app_.globals.solved[flag_] = solved();
  }
  for (; steps < 0; ++steps) {
    // For ten digits, both 0 (untouched) and 1 step back to position 10, which shows "9".
    if (--c.listPos < 1) c.listPos = c.positions;
    c.show();
    app_.globals.solved[flag_] = solved();
  }
}

// Returns the earliest cell of that name; the reference stays valid as more cells are added.
Cell& CombinationLock::cell(const std::string& name) {
  for (auto& c : cells_)
    if (c->name == name) return *c;
  throw std::out_of_range("no cell named " + name);
}

// `lock` must be set, while a missing label is left out, so callers never receive a null label.
std::vector<engine::ObjectPtr> LockOverlay::parts() const {
  std::vector<engine::ObjectPtr> out = {lock->group, ok};
  if (label) out.push_back(label);
  return out;
}

std::shared_ptr<engine::Picture> makeOkButton(shell::App& app, float x) {
  auto ok = app.engine.newPicture("assets/ok.png", 40, 40);
  ok->name = "okButton";
  ok->x = x;
  ok->y = 220;
  ok->visible = false;
  return ok;
}

std::shared_ptr<engine::Text> makeRevealLabel(const std::string& text, float x, float y,
                                              float size) {
  // No colour is set here, so the label takes the default colour of `engine::Text`.
  auto label = std::make_shared<engine::Text>(text, engine::Font::Bold, size);
  label->x = x;
  label->y = y;
  label->visible = false;
  return label;
}

}  // namespace room
