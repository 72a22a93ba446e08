// Display objects: the tree that every screen is drawn from and that touches are delivered through.
//
// Positions are content units relative to the parent's origin. Leaves (pictures, rectangles,
// texts) are centred on their position; a group's position is the offset of its children. Later
// children are drawn above earlier ones. Game code changes the public fields directly: it only
// runs inside events, and the backends draw again after every event.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

enum class Phase { Began, Moved, Ended };

// One phase of a touch, in content coordinates; the start point lets a drag measure its distance.
struct Touch {
  Phase phase;
  float x, y;
  float xStart, yStart;
};

struct Tap {
  float x, y;
};

// The desktop's mouse wheel turned `steps` notches at a point (negative: back), or a right click
// (one step back).
struct Wheel {
  float x, y;
  int steps;
};

// A handler answers true when it has handled the event: delivery then stops there.
using TouchHandler = std::function<bool(const Touch&)>;
using TapHandler = std::function<bool(const Tap&)>;
using WheelHandler = std::function<bool(const Wheel&)>;

// What a click at a point (a touch beginning and ending there, and its tap) would do at an object
// with a handler, asked without acting: where one would act, the desktop pointer shows a hand.
enum class Reach {
  Through,  // lets the click go on to what lies beneath, doing nothing
  Taken,    // takes the click and does nothing with it
  Acts,     // does something
};
using ReachQuery = std::function<Reach(float x, float y)>;

class Group;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  virtual ~DisplayObject() = default;

  std::string name;
  float x = 0, y = 0;
  float rotation = 0;  // degrees, clockwise on screen, about the object's centre (leaves only)
  float alpha = 1;
  bool visible = true;
  float exposure = 0;  // 0 leaves the picture as drawn; 1.2 is the briefcase's highlight

  TouchHandler onTouch;
  TapHandler onTap;
  WheelHandler onWheel;
  // Asked with the click's point in content coordinates, as the handlers get it. An object with a
  // handler and no query is taken to act.
  ReachQuery reach;

  Group* parent() const { return parent_; }
  // Takes the object out of its parent; it lives on while someone holds it.
  void removeSelf();

  // Visible itself and through every ancestor up to the root of its tree.
  bool visibleOnScreen() const;

  // Whether a point in the parent's coordinates lies on this object (groups have no area).
  virtual bool hits(float px, float py) const;

 protected:
  friend class Group;
  Group* parent_ = nullptr;
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

class Group : public DisplayObject {
 public:
  // Appends on top of the existing children, taking the child out of any former parent.
  void insert(ObjectPtr child);
  void remove(DisplayObject* child);
  void clear();
  const std::vector<ObjectPtr>& children() const { return children_; }

  // The point, given in this group's parent's coordinates, in the coordinates of the children.
  virtual void toChildSpace(float& px, float& py) const {
    px -= x;
    py -= y;
  }
  // Whether children may be hit at a point in the children's coordinates (scroll views clip).
  virtual bool admits(float, float) const { return true; }

 private:
  std::vector<ObjectPtr> children_;
};

using GroupPtr = std::shared_ptr<Group>;

// A picture file drawn at a content size. `file` is the name the game asked for; `source` is the
// file actually read (the "@2x" variant on dense screens).
class Picture : public DisplayObject {
 public:
  Picture(std::string file, std::string source, float width, float height)
      : file(std::move(file)), source(std::move(source)), width(width), height(height) {}
  bool hits(float px, float py) const override;

  const std::string file;
  const std::string source;
  float width, height;
  std::shared_ptr<void> texture;  // the backend's decoded picture, filled when first drawn
  // The hotspots the game marks on this picture (x1, x2, y1, y2, in the parent's coordinates):
  // outlined over it with --show-hotspots, and where the monkey aims its taps.
  std::vector<std::array<float, 4>> hotspots;
};

class Rect : public DisplayObject {
 public:
  Rect(float width, float height, float cornerRadius = 0)
      : width(width), height(height), cornerRadius(cornerRadius) {}
  bool hits(float px, float py) const override;

  float width, height, cornerRadius;
  Color fill{1, 1, 1, 1};
  Color stroke{0, 0, 0, 0};
  float strokeWidth = 0;
  bool additive = false;  // adds its colours to what lies beneath: black shows nothing
};

enum class Font { Regular, Bold };

// Measures a line of text in content units; supplied by the backend's fonts.
struct TextSize {
  float width = 0, height = 0;
};
using TextMeasure = std::function<TextSize(const std::string&, Font, float size)>;
void setTextMeasure(TextMeasure measure);
TextSize measureText(const std::string& text, Font font, float size);

class Text : public DisplayObject {
 public:
  Text(std::string text, Font font, float size) : text(std::move(text)), font(font), size(size) {}
  bool hits(float px, float py) const override;
  // The size of what is drawn.
  TextSize extent() const { return measureText(drawn(), font, size); }
  // What is drawn: the whole text, or with a `maxWidth` the end of it that fits.
  std::string drawn() const;

  std::string text;
  Font font;
  float size;
  Color color{1, 1, 1, 1};
  bool additive = false;
  // 0 draws the whole text; otherwise only its last characters that fit this width are drawn
  // (a display showing what was typed last). `text` keeps all of it.
  float maxWidth = 0;
};

// A vertically scrolling window onto taller content: it clips its children to its viewport and,
// once a touch has moved on it, keeps that touch and drags the content, clamped to its ends.
class ScrollView : public Group {
 public:
  ScrollView(float width, float height, float contentWidth, float contentHeight);
  bool hits(float px, float py) const override;
  void toChildSpace(float& px, float& py) const override;
  bool admits(float cx, float cy) const override;

  float width, height, contentWidth, contentHeight;
  float scrollY = 0;  // 0 at the top; down to -(contentHeight - height)
  void scrollTo(float y);
  // Feeds one phase of a touch that the view holds (see Input).
  void drag(const Touch& touch);

 private:
  bool dragging_ = false;
  float dragFromY_ = 0;
};

// Depth-first walk, bottom to top, over every object in `root`, visible or not.
void forEachObject(DisplayObject& root, const std::function<void(DisplayObject&)>& fn);

// Depth-first walk, bottom to top, over the objects visible in `root` (own and ancestors').
void forEachVisible(const DisplayObject& root, const std::function<void(const DisplayObject&)>& fn);

}  // namespace engine
