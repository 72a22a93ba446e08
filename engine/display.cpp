#include "engine/display.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

TextMeasure& textMeasure() {
  static TextMeasure measure;
  return measure;
}

// Whether a point lies in a w x h box centred on (cx, cy) and turned by `degrees` about its centre.
bool inTurnedBox(float px, float py, float cx, float cy, float w, float h, float degrees) {
  float dx = px - cx, dy = py - cy;
  if (degrees != 0) {
    const float a = -degrees * 3.14159265f / 180.f;
    const float rx = dx * std::cos(a) - dy * std::sin(a);
    const float ry = dx * std::sin(a) + dy * std::cos(a);
    dx = rx;
    dy = ry;
  }
  return std::abs(dx) <= w / 2 && std::abs(dy) <= h / 2;
}

}  // namespace

void DisplayObject::removeSelf() {
  if (parent_) parent_->remove(this);
}

bool DisplayObject::visibleOnScreen() const {
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (!o->visible) return false;
  return true;
}

bool DisplayObject::hits(float, float) const { return false; }

void Group::insert(ObjectPtr child) {
  if (!child) return;
  if (child->parent_) child->parent_->remove(child.get());
  child->parent_ = this;
  children_.push_back(std::move(child));
}

void Group::remove(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const ObjectPtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  (*it)->parent_ = nullptr;
  children_.erase(it);
}

void Group::clear() {
  for (auto& c : children_) c->parent_ = nullptr;
  children_.clear();
}

bool Picture::hits(float px, float py) const {
  return inTurnedBox(px, py, x, y, width, height, rotation);
}

bool Rect::hits(float px, float py) const {
  return inTurnedBox(px, py, x, y, width, height, rotation);
}

void setTextMeasure(TextMeasure measure) { textMeasure() = std::move(measure); }

TextSize measureText(const std::string& text, Font font, float size) {
  if (textMeasure()) return textMeasure()(text, font, size);
  // Without fonts (unit tests) a rough box keeps hit tests meaningful.
  return {0.6f * size * static_cast<float>(text.size()), 1.2f * size};
}

std::string Text::drawn() const {
  if (maxWidth <= 0) return text;
  std::size_t start = 0;
  // Drop whole characters from the front (never a UTF-8 continuation byte) until the rest fits.
  while (start < text.size() && measureText(text.substr(start), font, size).width > maxWidth) {
    ++start;
    while (start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) ++start;
  }
  return text.substr(start);
}

bool Text::hits(float px, float py) const {
  const TextSize s = extent();
  return inTurnedBox(px, py, x, y, s.width, s.height, rotation);
}

ScrollView::ScrollView(float width, float height, float contentWidth, float contentHeight)
    : width(width), height(height), contentWidth(contentWidth), contentHeight(contentHeight) {
  onTouch = [this](const Touch& t) {
    drag(t);
    return t.phase == Phase::Moved;
  };
  // A click does not scroll: it goes on to the buttons and what lies beneath.
  reach = [](float, float) { return Reach::Through; };
}

// A scroll view's position is its top-left corner, as its content is laid out from there.
bool ScrollView::hits(float px, float py) const {
  return px >= x && px <= x + width && py >= y && py <= y + height;
}

void ScrollView::toChildSpace(float& px, float& py) const {
  px -= x;
  py -= y + scrollY;
}

bool ScrollView::admits(float cx, float cy) const {
  const float vy = cy + scrollY;
  return cx >= 0 && cx <= width && vy >= 0 && vy <= height;
}

void ScrollView::scrollTo(float target) {
  const float lowest = -std::max(0.f, contentHeight - height);
  scrollY = std::clamp(target, lowest, 0.f);
}

void ScrollView::drag(const Touch& t) {
  if (t.phase == Phase::Began) return;
  if (!dragging_) {
    if (t.phase != Phase::Moved) return;
    // The content follows the finger from where the touch began, even when a button took that.
    dragging_ = true;
    dragFromY_ = scrollY;
  }
  scrollTo(dragFromY_ + (t.y - t.yStart));
  if (t.phase == Phase::Ended) dragging_ = false;
}

void forEachObject(DisplayObject& root, const std::function<void(DisplayObject&)>& fn) {
  fn(root);
  if (auto* g = dynamic_cast<Group*>(&root))
    for (const auto& c : g->children()) forEachObject(*c, fn);
}

void forEachVisible(const DisplayObject& root,
                    const std::function<void(const DisplayObject&)>& fn) {
  if (!root.visible) return;
  fn(root);
  if (auto* g = dynamic_cast<const Group*>(&root))
    for (const auto& c : g->children()) forEachVisible(*c, fn);
}

}  // namespace engine
