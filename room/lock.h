// Combination locks: cells the player taps to cycle through colours, pictures, letters, digits or
// words. After every tap the lock writes whether it is solved into its flag in the app context;
// the room's OK button reads that flag and moves the room on.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "shell/app.h"

namespace room {

extern const std::vector<engine::Color> kColourList;      // black, green, red, blue, cyan
extern const std::vector<engine::Color> kWordColourList;  // red, green, cyan, steel blue, magenta
extern const std::vector<std::string> kLetters;           // "A" to "Z"
extern const std::vector<std::string> kDigits;            // "0" to "9"
// The names a solution gives the colours of the two colour lists, in the same order.
extern const std::vector<std::string> kColourNames;
extern const std::vector<std::string> kWordColourNames;
// What a solution calls a picture cell's first position, where it shows no picture; its other
// positions go by the base names of their pictures ("cat" for "assets/level1/cat.jpg").
extern const std::string kNoPicture;

// The outline of the rounded-square cells.
inline constexpr engine::Color kCellStroke{0.2f, 0.19f, 0.187f, 1};
// The green of most text cells.
inline constexpr engine::Color kCellGreen{0.1f, 1, 0.1f, 1};

struct Cell {
  enum class Kind { Colour, Picture, Text, ColourWord };
  Kind kind;
  std::string name;
  int listPos;
  int positions;                         // how many positions the cell cycles through
  std::shared_ptr<engine::Rect> square;  // colour and picture cells
  std::shared_ptr<engine::Text> text;    // text and colour word cells
  std::vector<std::shared_ptr<engine::Picture>>
      pictures;                     // picture cells: picture k at position k + 1
  std::vector<std::string> values;  // text cells
  // Colour cells: a mark for each colour after black, so that colours differ in shape as well:
  // mark k - 2 shows at position k (green a dot, red a square, blue a diamond, cyan a bar).
  std::vector<std::shared_ptr<engine::Rect>> marks;

  // Shows the cell's current position.
  void show();
  // What each position shows, by the names a solution uses: element k - 1 is position k.
  std::vector<std::string> valueNames() const;
  engine::DisplayObject& shape() const;
};

class CombinationLock {
 public:
  // `flag` is the lock's solved flag in the app context ("level02puzzle1Completed").
  CombinationLock(shell::App& app, std::string flag);

  // The lock group, built invisible; cells, labels and pictures are put in as they are added.
  const engine::GroupPtr group = std::make_shared<engine::Group>();

  // The lock background, "assets/screen.png", 320 x 225, centred at (x, y).
  void addBackground(float x, float y);
  // A static clue label in the bold system font; it takes no taps.
  std::shared_ptr<engine::Text> addLabel(const std::string& text, float x, float y, float size,
                                         engine::Color color = {1, 1, 1, 1}, bool additive = false,
                                         const std::string& name = "");
  // A rounded square cycling through the colour list, from black.
  Cell& addColourCell(const std::string& name, float x, float y);
  // A square showing no picture, then each of `pictures` in turn. The pictures are put into the
  // group by addCellPictures, after every cell, so that they lie above all the cells.
  Cell& addPictureCell(const std::string& name, float x, float y,
                       const std::vector<std::string>& pictures);
  void addCellPictures();
  // A text showing "*" until first tapped, then the entries of `values` in turn.
  Cell& addTextCell(const std::string& name, float x, float y, float size,
                    const std::vector<std::string>& values, engine::Color color = {1, 1, 1, 1},
                    bool additive = true);
  // A fixed word cycling through the word colour list.
  Cell& addColourWordCell(const std::string& name, float x, float y, const std::string& word);

  // What each cell must show, in the order the cells were added: a letter, a digit, a word, a
  // colour's name, a picture's base name or kNoPicture. Kept as positions, which is what the lock
  // compares; a value a cell cannot show throws std::invalid_argument.
  void solveWith(const std::vector<std::string>& values);
  // For a two-cell lock whose cells show the same list: `p` and `q` in either order.
  void solveWithPair(const std::string& p, const std::string& q);
  // A fixed picture shown within the lock, above its cells; it takes no touches.
  void addPictureClue(const std::shared_ptr<engine::Picture>& picture, float x, float y);

  void tap(Cell& cell) { step(cell, 1); }
  // Moves the cell `steps` positions on (negative: back), wrapping both ways: back from its start
  // (or its first position) is its last. The solution check runs after each step.
  void step(Cell& cell, int steps);
  bool solved() const;
  Cell& cell(const std::string& name);
  const std::string& flag() const { return flag_; }
  // For the explorer: the cells in the order they were added, the position each must hold, and
  // whether the first two may hold theirs in either order.
  const std::vector<std::unique_ptr<Cell>>& cells() const { return cells_; }
  const std::vector<int>& solution() const { return solution_; }
  bool pair() const { return pair_; }

 private:
  Cell& add(std::unique_ptr<Cell> cell);
  int positionOf(const Cell& cell, const std::string& value) const;

  shell::App& app_;
  std::string flag_;
  std::vector<std::unique_ptr<Cell>> cells_;
  std::vector<int> solution_;
  bool pair_ = false;
};

// A lock as a room shows it: the lock, its OK button and the label it reveals once passed (a code,
// or nothing). The art builds it; the room shows, hides and stacks the three together.
struct LockOverlay {
  std::unique_ptr<CombinationLock> lock;
  std::shared_ptr<engine::Picture> ok;
  std::shared_ptr<engine::Text> label;

  // The group, the OK button and the label when there is one, in stacking order.
  std::vector<engine::ObjectPtr> parts() const;
};

// The OK button of a lock, "assets/ok.png", 40 x 40 at (x, 220), invisible.
std::shared_ptr<engine::Picture> makeOkButton(shell::App& app, float x);
// A reveal label: bold white text, invisible until the lock has been passed.
std::shared_ptr<engine::Text> makeRevealLabel(const std::string& text, float x, float y,
                                              float size);

}  // namespace room
