/*
 * Shows one modal dialog at a time and queues the others in the order they were asked for. A
 * request is tagged with its scene, then opened: traced, made current, laid out as display objects
 * and given the input. Every answer by the player goes through close, which takes the dialog down,
 * lets the next one open and only then runs the answer. Leaving a scene uses takeDown directly,
 * which skips the answer.
 */
#include "engine/alerts.h"

#include <algorithm>
#include <sstream>

namespace engine {

namespace {

constexpr float kPanelWidth = 300;
constexpr float kTitleSize = 18;
constexpr float kMessageSize = 14;
constexpr float kButtonHeight = 34;
constexpr Color kPanel{0.16f, 0.12f, 0.09f, 0.96f};
constexpr Color kRim{0.85f, 0.62f, 0.28f, 1};
constexpr Color kButton{0.55f, 0.36f, 0.16f, 1};
constexpr Color kInk{1, 0.96f, 0.88f, 1};

// Breaks a message into lines no wider than `width` at the message size.
std::vector<std::string> wrap(const std::string& message, float width) {
  std::vector<std::string> lines;
  // Reading by words treats line breaks in the message as plain spaces.
  std::istringstream in(message);
  // A word wider than a line (a file's path) is broken after its slashes.
  std::vector<std::string> words;
  for (std::string w; in >> w;) {
    // Each round cuts off the longest start of the word that ends in a slash and fits. If
    // "/data/saves/" fits but "/data/saves/slot.json" does not, "slot.json" is left for the next
    // round. The test for cut > 0 keeps cut - 1 from wrapping round and restarting the search at
    // the end.
    while (measureText(w, Font::Regular, kMessageSize).width > width) {
      std::size_t cut = w.size();
      while ((cut = w.rfind('/', cut - 1)) != std::string::npos && cut > 0 &&
             measureText(w.substr(0, cut + 1), Font::Regular, kMessageSize).width > width) {
      }
      // With no usable slash the word stays whole and may stick out of the line.
      if (cut == std::string::npos || cut == 0) break;
      words.push_back(w.substr(0, cut + 1));
      w = w.substr(cut + 1);
    }
    words.push_back(w);
  }
  std::string line;
  for (const auto& word : words) {
    // The space never lands inside a broken path: two pieces in a row are together too wide for
    // one line, since the longest fitting one was taken first.
    const std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && measureText(candidate, Font::Regular, kMessageSize).width > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::shared_ptr<Text> label(const std::string& s, Font font, float size, float x, float y) {
  auto t = std::make_shared<Text>(s, font, size);
  t->x = x;
  t->y = y;
  t->color = kInk;
  return t;
}

}  // namespace

Alerts::Alerts(GroupPtr layer, Input& input, Trace& trace, float width, float height)
    : layer_(std::move(layer)), input_(input), trace_(trace), width_(width), height_(height) {}

void Alerts::show(AlertRequest request) {
  // The owner is the scene acting now, not the one acting when a waiting alert finally opens.
  Asked asked{std::move(request), scenes_ ? scenes_->acting() : ""};
  if (current_) {
    waiting_.push_back(std::move(asked));
    return;
  }
  open(std::move(asked));
}

void Alerts::open(Asked asked) {
  // This refers into `asked`, so the trace line must be finished before `asked` is moved away
  // below.
  const AlertRequest& request = asked.request;
  std::string line = "alert " + request.title + " | " + request.message;
  for (const auto& b : request.buttons) line += " | " + b;
  trace_.line(line);
  current_ = std::move(asked);
  build();
  input_.setModal(layer_);
}

// Needs an open alert and an answer from 0 to the number of buttons; answer 2 of "Yes", "No"
// reports "No". The listener runs first, while currentScene still names the alert's scene. The
// request is moved out because takeDown resets current_ and may fill it with the next alert. An
// alert shown from within the answer therefore queues behind one that has just opened.
void Alerts::close(int answer) {
  if (closedByPlayer) closedByPlayer(answer > 0 ? current_->request.buttons[answer - 1] : "");
  auto done = std::move(current_->request);
  takeDown();
  if (done.answer) done.answer(answer);
}

void Alerts::takeDown() {
  current_.reset();
  layer_->clear();
  // The input is released before the next alert opens, as open claims it again.
  input_.setModal(nullptr);
  if (!waiting_.empty()) {
    auto next = std::move(waiting_.front());
    waiting_.pop_front();
    open(std::move(next));
  }
}

void Alerts::followScenes(SceneManager& scenes) {
  scenes_ = &scenes;
  scenes.onLeft([this](const std::string& scene) { closeFor(scene); });
}

void Alerts::closeFor(const std::string& scene) {
  if (scene.empty()) return;
  // Waiting alerts go first: takeDown opens the next in the queue, which could otherwise be one of
  // this same scene.
  std::erase_if(waiting_, [&scene](const Asked& a) { return a.scene == scene; });
  if (current_ && current_->scene == scene) takeDown();
}

bool Alerts::press(int number) {
  if (!current_ || number < 1 || number > static_cast<int>(current_->request.buttons.size()))
    return false;
  close(number);
  return true;
}

bool Alerts::pressLabel(const std::string& label) {
  if (!current_) return false;
  const auto& b = current_->request.buttons;
  // When two buttons share a label, the first one is pressed.
  auto it = std::find(b.begin(), b.end(), label);
  if (it == b.end()) return false;
  close(static_cast<int>(it - b.begin()) + 1);
  return true;
}

bool Alerts::dismiss() {
  if (!current_) return false;
  close(0);
  return true;
}

void Alerts::build() {
  layer_->clear();
  // The veil dims the game and swallows every touch and tap outside the buttons.
  auto veil = std::make_shared<Rect>(width_ * 3, height_ * 3);
  veil->x = width_ / 2;
  veil->y = height_ / 2;
  veil->fill = {0, 0, 0, 0.45f};
  veil->onTouch = [](const Touch&) { return true; };
  veil->onTap = [](const Tap&) { return true; };
  veil->reach = [](float, float) { return Reach::Taken; };
  layer_->insert(veil);

  const auto lines = wrap(current_->request.message, kPanelWidth - 36);
  const auto& buttons = current_->request.buttons;
  // Buttons stand side by side when their labels fit, one above the other otherwise.
  float widest = 0;
  for (const auto& b : buttons)
    widest = std::max(widest, measureText(b, Font::Bold, kMessageSize).width + 24);
  // Counting at least one button keeps the width division below from dividing by zero, and leaves
  // room for a row even when there are none.
  const int n = std::max<int>(1, static_cast<int>(buttons.size()));
  // Two buttons of 100 need 210 of the 272 available and share a row; three need 320 and are
  // stacked, 118 high.
  const bool row = widest * n + 10 * (n - 1) <= kPanelWidth - 28;
  const float buttonsHeight = row ? kButtonHeight : n * kButtonHeight + (n - 1) * 8.f;
  // These terms must match the steps of `y` below. Two lines and a row of buttons give 20 + 18 +
  // 12 + 38 + 14 + 34 + 16 = 152.
  const float height =
      20 + kTitleSize + 12 + lines.size() * (kMessageSize + 5) + 14 + buttonsHeight + 16;

  const float top = height_ / 2 - height / 2;
  auto panel = std::make_shared<Rect>(kPanelWidth, height, 12);
  panel->x = width_ / 2;
  panel->y = height_ / 2;
  panel->fill = kPanel;
  panel->stroke = kRim;
  panel->strokeWidth = 2;
  layer_->insert(panel);

  float y = top + 20 + kTitleSize / 2;
  layer_->insert(label(current_->request.title, Font::Bold, kTitleSize, width_ / 2, y));
  y += kTitleSize / 2 + 12;
  for (const auto& l : lines) {
    layer_->insert(label(l, Font::Regular, kMessageSize, width_ / 2, y + kMessageSize / 2));
    y += kMessageSize + 5;
  }
  y += 14;

  // Two buttons in a row are 131 wide each, centred 70.5 to either side of the middle.
  const float bw = row ? (kPanelWidth - 28 - 10.f * (n - 1)) / n : kPanelWidth - 28;
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    auto b = std::make_shared<Rect>(bw, kButtonHeight, 8);
    b->name = buttons[i];
    b->x = row ? width_ / 2 - kPanelWidth / 2 + 14 + bw / 2 + i * (bw + 10) : width_ / 2;
    b->y = row ? y + kButtonHeight / 2 : y + kButtonHeight / 2 + i * (kButtonHeight + 8);
    b->fill = kButton;
    b->stroke = kRim;
    b->strokeWidth = 1.5f;
    const int number = i + 1;
    // The button acts when the touch ends, not when it lands.
    b->onTouch = [this, number](const Touch& t) {
      if (t.phase == Phase::Ended) press(number);
      return true;
    };
    layer_->insert(b);
    layer_->insert(label(buttons[i], Font::Bold, kMessageSize, b->x, b->y));
  }
}

}  // namespace engine
