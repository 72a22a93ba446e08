/*
 * Plays random script commands on a running game until the count is reached or something breaks.
 * For each event next() chooses a command, and tapSomething() finds its point among the boxes that
 * collect() takes from the display tree. run() then notes the command, hands it to the runner and
 * asks the game for a broken invariant. The choices share one generator, so adding or reordering a
 * draw changes what a seed plays.
 */
#include "engine/headless/monkey.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace engine::headless {

namespace {

constexpr std::size_t kRecent = 50;

struct Box {
  float x1, y1, x2, y2;
};

// Everything visible that takes touches or taps, and every hotspot marked on a visible picture,
// as boxes in content coordinates.
void collect(const DisplayObject& o, float ox, float oy, std::vector<Box>& out) {
  if (!o.visible) return;
  if (auto* g = dynamic_cast<const Group*>(&o)) {
    // A group's position is its children's origin. scrollY is zero or negative, so adding it moves
    // the boxes up with the content: in a view at y 40 scrolled to -100, a child at 150 lands at
    // 90.
    float cx = ox + g->x, cy = oy + g->y;
    if (auto* sv = dynamic_cast<const ScrollView*>(g)) cy += sv->scrollY;
    for (const auto& c : g->children()) collect(*c, cx, cy, out);
    return;
  }
  const bool handles = o.onTouch || o.onTap;
  float w = 0, h = 0;
  if (auto* p = dynamic_cast<const Picture*>(&o)) {
    w = p->width;
    h = p->height;
    // Hotspots are already in the parent's coordinates, so the picture's own position is not
    // added.
    if (handles)
      for (const auto& [x1, x2, y1, y2] : p->hotspots)
        out.push_back({ox + x1, oy + y1, ox + x2, oy + y2});
  } else if (auto* r = dynamic_cast<const Rect*>(&o)) {
    w = r->width;
    h = r->height;
  } else if (auto* t = dynamic_cast<const Text*>(&o)) {
    const auto e = t->extent();
    w = e.width;
    h = e.height;
  }
  // Full-screen pictures are aimed at through their hotspots; smaller things as a whole.
  if (handles && (w < 400 || h < 300))
    out.push_back({ox + o.x - w / 2, oy + o.y - h / 2, ox + o.x + w / 2, oy + o.y + h / 2});
}

}  // namespace

Session::~Session() {
  runner.reset();
  game.reset();
  engine.reset();
}

std::string Monkey::line(const Command& c) { return scriptLine(c); }

Command Monkey::tapSomething(Session& s) {
  Engine& e = *s.engine;
  // The visible screen, which may be wider or taller than the content area.
  const float left = e.screen.originX(), top = e.screen.originY();
  // The margins are equal on both sides: at 1280 x 640 pixels the scale is 2, left is -80 and
  // right is 560.
  const float right = Screen::kContentWidth - left, bottom = Screen::kContentHeight - top;
  std::vector<Box> boxes;
  collect(e.alerts.isOpen() ? *e.alertLayer : *e.stage, 0, 0, boxes);
  Command c{Command::Kind::Tap};
  if (!boxes.empty() && chance(0.9)) {
    const Box b = boxes[std::uniform_int_distribution<std::size_t>(0, boxes.size() - 1)(rng_)];
    c.x = std::clamp(uniform(b.x1, b.x2), left, right);
    c.y = std::clamp(uniform(b.y1, b.y2), top, bottom);
  } else {
    c.x = uniform(left, right);
    c.y = uniform(top, bottom);
  }
  return c;
}

Command Monkey::next(Session& s) {
  Engine& e = *s.engine;
  // The event after a press is its release, since the runner refuses a tap or a press while a
  // touch is down. The release picks a new point, so the pair can make a drag.
  if (pressed_) {
    pressed_ = false;
    Command c = tapSomething(s);
    c.kind = Command::Kind::Release;
    return c;
  }
  if (const auto* alert = e.alerts.current(); alert && chance(0.7)) {
    if (chance(0.15) || alert->buttons.empty()) return Command(Command::Kind::Dismiss);
    Command c{Command::Kind::Answer};
    c.text = alert->buttons[std::uniform_int_distribution<std::size_t>(
        0, alert->buttons.size() - 1)(rng_)];
    return c;
  }
  // Cumulative bounds: 62% taps, 10% presses, 4% keys, 4% wheel turns and the remaining 20% waits;
  // a draw of 0.74 gives a key.
  const double r = uniform(0, 1);
  if (r < 0.62) return tapSomething(s);
  if (r < 0.72) {
    pressed_ = true;
    Command c = tapSomething(s);
    c.kind = Command::Kind::Press;
    return c;
  }
  if (r < 0.76) {
    Command c{Command::Kind::Key};
    c.text = chance(0.5) ? "back" : "escape";
    return c;
  }
  if (r < 0.80) {
    // The desktop's wheel, over something that may be a lock cell.
    Command c = tapSomething(s);
    c.kind = Command::Kind::Wheel;
    c.steps = std::uniform_int_distribution<int>(-4, 4)(rng_);
    return c;
  }
  Command c{Command::Kind::Wait};
  // Mostly short waits, now and then long enough for every timer of the game to fire.
  c.ms = chance(0.7) ? std::uniform_int_distribution<long long>(0, 120)(rng_)
                     : std::uniform_int_distribution<long long>(0, 1000)(rng_);
  return c;
}

int Monkey::run(long long events) {
  nlohmann::json memory;
  auto session = start_();
  std::string broken;
  long long done = 0;
  for (; done < events && broken.empty(); ++done) {
    if (session->engine->services.exitRequested()) {
      recent_.push_back("# the game asked to exit; started afresh on the same data");
      // The old session is gone before the new one starts on the same data.
      session.reset();
      session = start_();
      // The new session has no touch down, so a release would be refused.
      pressed_ = false;
    }
    const Command c = next(*session);
    // Noted before it is carried out, so the event that breaks something is the script's last
    // line.
    recent_.push_back(line(c));
    if (recent_.size() > kRecent) recent_.pop_front();
    try {
      session->runner->execute(c);
      broken = session->game->brokenInvariant(memory);
    } catch (const LineError& err) {
      broken = "the line could not be carried out: " + err.reason;
    } catch (const std::exception& err) {
      broken = std::string("the game threw: ") + err.what();
    }
  }
  if (broken.empty()) {
    std::printf("monkey: seed %llu, %lld events: every invariant held\n", seed_, done);
    return 0;
  }
  std::printf("monkey: seed %llu, event %lld of %lld: %s\n", seed_, done, events, broken.c_str());
  std::printf("# the last %zu events, as a script:\n", recent_.size());
  for (const auto& l : recent_) std::printf("%s\n", l.c_str());
  return 1;
}

}  // namespace engine::headless
