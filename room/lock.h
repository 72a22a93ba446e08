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

  // Shows the cell's current position.
  void show();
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

  // The position each cell must hold, in the order the cells were added.
  void solveWith(std::vector<int> positions);
  // For a two-cell lock: positions p and q in either order.
  void solveWithPair(int p, int q);

  void tap(Cell& cell);
  bool solved() const;
  Cell& cell(const std::string& name);
  const std::string& flag() const { return flag_; }

 private:
  Cell& add(std::unique_ptr<Cell> cell);

  shell::App& app_;
  std::string flag_;
  std::vector<std::unique_ptr<Cell>> cells_;
  std::vector<int> solution_;
  bool pair_ = false;
};

// The OK button of a lock, "assets/ok.png", 40 x 40 at (x, 220), invisible.
std::shared_ptr<engine::Picture> makeOkButton(shell::App& app, float x);
// A reveal label: bold white text, invisible until the lock has been passed.
std::shared_ptr<engine::Text> makeRevealLabel(const std::string& text, float x, float y,
                                              float size);

}  // namespace room
