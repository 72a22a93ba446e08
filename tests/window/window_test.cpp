// The window backend's own loop, on SDL's dummy video driver: a real window and renderer that
// show nothing, events pushed into SDL's queue at moments of the test's choosing, and a clock
// the test moves.
#include "engine/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "../unit/game_fixture.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/opener.h"
#include "engine/sdl/painter.h"
#include "room/utility.h"
#include "shell/app.h"

namespace {

using engine::Millis;

// Time stands still between the script's moments and jumps to each; at a moment its action runs
// (pushing events, resizing the window, checking), and what the action pushed is then handled.
class ScriptedEvents : public engine::sdl::EventSource {
 public:
  void at(Millis t, std::function<void()> action) { script_.emplace(t, std::move(action)); }
  Millis now() override { return now_; }
  bool wait(SDL_Event& event, Millis timeout) override {
    if (poll(event)) return true;
    if (script_.empty()) {
      // The script is over: the window is closed.
      event = {};
      event.type = SDL_QUIT;
      return true;
    }
    auto next = script_.begin();
    if (timeout >= 0 && next->first > now_ + timeout) {
      now_ += timeout;
      return false;
    }
    now_ = std::max(now_, next->first);
    auto action = std::move(next->second);
    script_.erase(next);
    action();
    return poll(event);
  }
  bool poll(SDL_Event& event) override { return SDL_PollEvent(&event) == 1; }

 private:
  Millis now_ = 0;
  std::multimap<Millis, std::function<void()>> script_;
};

// A mouse event at a window point: motion with `button` held (none: 0), or that button's press or
// release.
void push(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = button ? SDL_BUTTON(button) : 0;
  } else {
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

// The pointer moved to a window point, no button held.
void hover(int x, int y) { push(SDL_MOUSEMOTION, x, y, 0); }

// A key pressed and released, with the modifiers held.
void pressKey(SDL_Keycode code, Uint16 mods = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  e.key.keysym.mod = mods;
  e.key.state = SDL_PRESSED;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}

// The wheel turned `steps` notches away from the player, the pointer at a window point.
void turnWheel(int x, int y, int steps) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = steps;
  e.wheel.mouseX = x;
  e.wheel.mouseY = y;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&e);
}

void rightClick(int x, int y) {
  push(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_RIGHT);
  push(SDL_MOUSEBUTTONUP, x, y, SDL_BUTTON_RIGHT);
}

// A left click at a window point: the press and the release come together.
void click(int x, int y) {
  push(SDL_MOUSEBUTTONDOWN, x, y);
  push(SDL_MOUSEBUTTONUP, x, y);
}

// Where an object lies on the stage, in content coordinates.
void stagePosition(const engine::DisplayObject& o, float& x, float& y) {
  x = o.x;
  y = o.y;
  for (auto* p = o.parent(); p; p = p->parent()) {
    x += p->x;
    y += p->y;
  }
}

struct Key {
  std::string name;
  float x, y, width, height;
};

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
  }
  static void TearDownTestSuite() {
    IMG_Quit();
    SDL_Quit();
  }

  // The game launched in a window of `width` x `height`, its menu on screen.
  void launch(int width, int height, const std::string& platformName = "Linux",
              std::FILE* trace = nullptr) {
    data_ = std::filesystem::temp_directory_path() /
            ("quillmarsh-window-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(data_);
    window_ = SDL_CreateWindow("Quillmarsh", 0, 0, width, height, SDL_WINDOW_RESIZABLE);
    ASSERT_TRUE(window_) << SDL_GetError();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_TRUE(renderer_) << SDL_GetError();
    painter_ = std::make_unique<engine::sdl::Painter>(renderer_, fonts_);
    engine::Screen screen;
    SDL_GetRendererOutputSize(renderer_, &screen.pixelWidth, &screen.pixelHeight);
    engine_ = std::make_unique<engine::Engine>(screen, QUILLMARSH_TEST_ASSETS, data_, platformName,
                                               platform_, audio_, trace);
    engine_->decodePicture = [this](engine::Picture& p) { painter_->load(p); };
    engine_->finishPictures = [this](const std::function<void(const std::string&)>& fail) {
      painter_->finishLoading(fail);
    };
    engine_->prefetchPicture = [this](const std::string& source) { painter_->prefetch(source); };
    engine_->dropPrefetched = [this] { painter_->dropPrefetched(); };
    engine::setTextMeasure([this](const std::string& t, engine::Font f, float size) {
      return fonts_.measure(t, f, size, engine_->screen.scale());
    });
    app_ = std::make_unique<shell::App>(*engine_, testing_game::gameScenes);
    app_->start();
    engine_->settle();
    window = std::make_unique<engine::sdl::Window>(*engine_, window_, renderer_, *painter_, events);
  }
  void TearDown() override {
    window.reset();
    app_.reset();
    engine_.reset();
    engine::setTextMeasure({});
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    std::filesystem::remove_all(data_);
  }

  // A content point to a window point, through where the window shows the screen now.
  void windowPoint(float cx, float cy, int& x, int& y) const {
    const auto& v = window->viewport();
    x = static_cast<int>(v.offsetX + cx * v.scale);
    y = static_cast<int>(v.offsetY + cy * v.scale);
  }
  // The first object on the stage named `name`.
  engine::DisplayObject* named(const std::string& name) const {
    engine::DisplayObject* found = nullptr;
    engine::forEachObject(*engine_->stage, [&](engine::DisplayObject& o) {
      if (!found && o.name == name) found = &o;
    });
    return found;
  }
  std::string text(const std::string& name) const {
    auto* t = dynamic_cast<engine::Text*>(named(name));
    return t ? t->text : "(none)";
  }
  // Where the open alert's button `label` lies, in content coordinates.
  bool alertButton(const std::string& label, float& x, float& y) const {
    for (const auto& o : engine_->alertLayer->children())
      if (o->name == label && o->onTouch) {
        stagePosition(*o, x, y);
        return true;
      }
    return false;
  }
  // The navigation keys and the briefcase on the stage now.
  std::vector<Key> keys() const {
    std::vector<Key> found;
    engine::forEachObject(*engine_->stage, [&found](engine::DisplayObject& o) {
      auto* p = dynamic_cast<engine::Picture*>(&o);
      if (!p || !p->visibleOnScreen()) return;
      if (o.name == "homeKey" || o.name == "zoomoutKey" || o.name == "briefcaseButton") {
        Key k{o.name, 0, 0, p->width, p->height};
        stagePosition(o, k.x, k.y);
        found.push_back(k);
      }
    });
    return found;
  }
  // The output pixel's colour at (x, y), as 0xRRGGBB.
  Uint32 pixel(int x, int y) const {
    Uint32 argb = 0;
    const SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
    return argb & 0xffffff;
  }
  const std::string& scene() const { return engine_->scenes->current(); }
  engine::sdl::Painter& painter() { return *painter_; }
  // Play at 100 ms, the button of level 1 at 200 ms: its wait ends at 700 ms.
  void tapPlayThenLevel1() {
    for (auto [at, cx, cy] : {std::tuple{100, 240.f, 150.f}, std::tuple{200, 180.f, 125.f}})
      events.at(at, [this, cx, cy] {
        int x, y;
        windowPoint(cx, cy, x, y);
        click(x, y);
      });
  }
  // Gives every prefetched file its texture, waiting for the decodes still under way.
  void finishPrefetching() {
    while (painter_->prefetchedReady() < painter_->prefetched()) {
      SDL_Delay(1);
      painter_->makePrefetched();
    }
  }

  ScriptedEvents events;
  std::unique_ptr<engine::sdl::Window> window;
  std::unique_ptr<engine::Engine> engine_;
  testing_game::SilentAudio audio_;

 private:
  std::filesystem::path data_;
  testing_game::RecordingPlatform platform_;
  engine::sdl::Fonts fonts_;
  std::unique_ptr<engine::sdl::Painter> painter_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<shell::App> app_;

 protected:
  SDL_Window* sdlWindow() const { return window_; }
  shell::App* app() const { return app_.get(); }
  testing_game::RecordingPlatform& platform() { return platform_; }
};

// The launch screen fitted into the window's output: uniform scale, centred, exact on its own size.
TEST(Viewport, TheLaunchScreenFittedIntoTheWindow) {
  struct Case {
    int screenW, screenH, outW, outH;
    float scale, left, top, width, height, originX, originY;
  };
  const Case cases[] = {
      {960, 640, 960, 640, 2, 0, 0, 960, 640, 0, 0},
      {960, 640, 1920, 1080, 3.375f, 150, 0, 1620, 1080, 0, 0},
      {960, 640, 960, 900, 2, 0, 130, 960, 640, 0, 0},
      {1136, 640, 960, 640, 1.6901f, 0, 49.577f, 960, 540.85f, -44, 0},
      {1270, 400, 960, 640, 0.9449f, 0, 168.82f, 960, 302.36f, -268, 0},
      {1024, 768, 1280, 800, 2.2222f, 106.67f, 0, 1066.67f, 800, 0, -20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.screenW) + "x" + std::to_string(c.screenH) + " on " +
                 std::to_string(c.outW) + "x" + std::to_string(c.outH));
    engine::Screen screen;
    screen.pixelWidth = c.screenW;
    screen.pixelHeight = c.screenH;
    const auto v = engine::Viewport::fit(screen, c.outW, c.outH);
    EXPECT_NEAR(v.scale, c.scale, 1e-3);
    EXPECT_NEAR(v.left, c.left, 1e-2);
    EXPECT_NEAR(v.top, c.top, 1e-2);
    EXPECT_NEAR(v.width, c.width, 1e-2);
    EXPECT_NEAR(v.height, c.height, 1e-2);
    // The screen's top-left corner is its origin, the corner opposite it the far edge.
    float x, y;
    v.toContent(v.left, v.top, x, y);
    EXPECT_NEAR(x, c.originX, 1e-2);
    EXPECT_NEAR(y, c.originY, 1e-2);
    v.toContent(v.left + v.width, v.top + v.height, x, y);
    EXPECT_NEAR(x, 480 - c.originX, 1e-2);
    EXPECT_NEAR(y, 320 - c.originY, 1e-2);
    // Beyond the screen a point is held to its edge.
    v.toContent(-1000, -1000, x, y);
    EXPECT_NEAR(x, c.originX, 1e-2);
    EXPECT_NEAR(y, c.originY, 1e-2);
    EXPECT_FALSE(v.contains(v.left - 1, v.top + 1));
    EXPECT_TRUE(v.contains(v.left + 1, v.top + 1));
  }
  // On its own size the screen is shown exactly as laid out.
  engine::Screen odd;
  odd.pixelWidth = 1366;
  odd.pixelHeight = 768;
  const auto own = engine::Viewport::fit(odd, 1366, 768);
  EXPECT_EQ(own.scale, odd.scale());
  EXPECT_EQ(own.offsetX, odd.offsetX());
  EXPECT_EQ(own.offsetY, odd.offsetY());
}

// A first-pack level button starts a 500 ms wait for its room: counted from the click, however
// long the window slept before it.
TEST_F(WindowTest, ClickAfterAPauseStartsItsWaitAtTheClick) {
  launch(960, 640);
  int x, y;
  std::vector<std::string> seen;
  auto look = [&](const char* when) { seen.push_back(std::string(when) + " " + scene()); };
  events.at(100, [&] {
    windowPoint(240, 150, x, y);  // play
    click(x, y);
  });
  // Two seconds with nothing due: the window sleeps.
  events.at(3000, [&] {
    look("before the click:");
    windowPoint(180, 125, x, y);  // level 1
    click(x, y);
  });
  events.at(3001, [&] { look("at the click:"); });
  events.at(3499, [&] { look("499 ms after:"); });
  events.at(3501, [&] { look("501 ms after:"); });
  window->run();
  EXPECT_EQ(seen, (std::vector<std::string>{"before the click: levels", "at the click: levels",
                                            "499 ms after: levels", "501 ms after: level1"}));
  EXPECT_EQ(engine_->clock.now(), 3501);
}

// The screen the game sees is the one it was launched with: resizing the window (or full screen)
// shows that screen scaled into it, every key whole and where it was, and the bands beside it
// black and dead.
TEST_F(WindowTest, ResizeInARoomKeepsEveryKeyWhereItWas) {
  struct Case {
    int launchW, launchH, toW, toH;
  };
  const Case cases[] = {
      {960, 640, 1920, 1080},  // full screen on a 16:9 display
      {1270, 400, 960, 640},   // launched wide, made narrower
      {960, 640, 960, 900},    // made taller than 3:2: bands above and below
      {960, 640, 500, 700},    // smaller than the screen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.launchW) + "x" + std::to_string(c.launchH) + " to " +
                 std::to_string(c.toW) + "x" + std::to_string(c.toH));
    TearDown();
    events = ScriptedEvents();
    launch(c.launchW, c.launchH);
    const engine::Screen launched = engine_->screen;
    std::vector<Key> before, after;
    bool alertOpened = false, bandTouched = true;
    std::size_t soundsBefore = 0;
    std::vector<Uint32> bandPixels;
    events.at(100, [&] {
      engine_->scenes->gotoScene("level1");
      engine_->settle();
      before = keys();
    });
    events.at(200, [&] { SDL_SetWindowSize(sdlWindow(), c.toW, c.toH); });
    events.at(300, [&] {
      after = keys();
      const auto& v = window->viewport();
      // The screen's area lies whole on the window, and every key on it as it was at launch.
      for (const auto& k : after) {
        int x, y;
        windowPoint(k.x, k.y, x, y);
        EXPECT_TRUE(v.contains(x, y)) << k.name;
      }
      EXPECT_GE(v.left, 0);
      EXPECT_GE(v.top, 0);
      EXPECT_LE(v.left + v.width, c.toW + 0.5f);
      EXPECT_LE(v.top + v.height, c.toH + 0.5f);
      // The bands are black: the room's wide picture is not drawn into them.
      if (v.left >= 2) bandPixels.push_back(pixel(static_cast<int>(v.left) - 2, c.toH / 2));
      if (v.top >= 2) bandPixels.push_back(pixel(c.toW / 2, static_cast<int>(v.top) - 2));
      // A touch in a band reaches nothing: no handler acts, so no touch sound plays.
      soundsBefore = audio_.played.size();
      if (v.top >= 2) {
        click(c.toW - 10, static_cast<int>(v.top) / 2);
        click(10, static_cast<int>(v.top) / 2);
      }
    });
    events.at(400, [&] {
      bandTouched = engine_->alerts.isOpen() || audio_.played.size() != soundsBefore;
      int x, y;
      const auto home = std::find_if(after.begin(), after.end(),
                                     [](const Key& k) { return k.name == "homeKey"; });
      ASSERT_NE(home, after.end());
      windowPoint(home->x, home->y, x, y);
      click(x, y);
    });
    events.at(500, [&] { alertOpened = engine_->alerts.isOpen(); });
    window->run();
    EXPECT_EQ(engine_->screen.pixelWidth, launched.pixelWidth);
    EXPECT_EQ(engine_->screen.pixelHeight, launched.pixelHeight);
    ASSERT_EQ(before.size(), 3u);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(after[i].name, before[i].name);
      EXPECT_EQ(after[i].x, before[i].x) << before[i].name;
      EXPECT_EQ(after[i].y, before[i].y) << before[i].name;
    }
    for (Uint32 p : bandPixels) EXPECT_EQ(p, 0u);
    EXPECT_FALSE(bandTouched);
    EXPECT_TRUE(alertOpened) << "the home key's spot on the window does not reach it";
  }
}

// F11 twice in a room: full screen shows the same screen larger, and back in the window every
// key is where it was.
TEST_F(WindowTest, FullScreenTwiceInARoomKeepsEveryKey) {
  launch(960, 640);
  std::vector<Key> before, full, back;
  int fullWidth = 0, fullHeight = 0;
  bool backFull = true;
  auto f11 = [] {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F11;
    e.key.state = SDL_PRESSED;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
  };
  events.at(100, [&] {
    engine_->scenes->gotoScene("level1");
    engine_->settle();
    before = keys();
    f11();
  });
  events.at(200, [&] {
    full = keys();
    SDL_GetWindowSize(sdlWindow(), &fullWidth, &fullHeight);
    f11();
  });
  events.at(300, [&] {
    back = keys();
    backFull = SDL_GetWindowFlags(sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  });
  window->run();
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  EXPECT_EQ(fullWidth, desktop.w);
  EXPECT_EQ(fullHeight, desktop.h);
  EXPECT_FALSE(backFull);
  EXPECT_EQ(engine_->screen.pixelWidth, 960);
  EXPECT_EQ(engine_->screen.pixelHeight, 640);
  ASSERT_EQ(before.size(), 3u);
  for (const auto* seen : {&full, &back}) {
    ASSERT_EQ(seen->size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ((*seen)[i].x, before[i].x) << before[i].name;
      EXPECT_EQ((*seen)[i].y, before[i].y) << before[i].name;
    }
  }
}

// The room chosen at the level select is decoded while the loading screen waits, and gets its
// textures then: when the wait ends the room is built from them and makes none of its own. What
// it did not take is let go once it is on screen.
TEST_F(WindowTest, TheRoomsPicturesAreMadeDuringTheWait) {
  launch(960, 640);
  std::size_t ready = 0, madeBefore = 0, madeAfter = 0, leftAfter = 1;
  bool allDrawn = true;
  tapPlayThenLevel1();
  events.at(650, [&] {
    finishPrefetching();
    ready = painter().prefetchedReady();
    madeBefore = painter().texturesMade();
  });
  events.at(701, [&] {
    madeAfter = painter().texturesMade();
    leftAfter = painter().prefetched();
    engine::forEachObject(*engine_->stage, [&allDrawn](engine::DisplayObject& o) {
      if (auto* p = dynamic_cast<engine::Picture*>(&o); p && !p->texture) allDrawn = false;
    });
  });
  window->run();
  EXPECT_EQ(scene(), "level1");
  EXPECT_GT(ready, 20u);
  EXPECT_EQ(madeAfter, madeBefore);
  EXPECT_EQ(leftAfter, 0u);
  EXPECT_TRUE(allDrawn);
}

// Leaving the level select during the wait lets go of everything decoded for the room.
TEST_F(WindowTest, LeavingDuringTheWaitDropsThePrefetchedRoom) {
  launch(960, 640);
  int x, y;
  std::size_t during = 0, after = 1;
  tapPlayThenLevel1();
  events.at(300, [&] {
    during = painter().prefetched();
    windowPoint(50, 160, x, y);  // the back icon
    click(x, y);
  });
  events.at(400, [&] { after = painter().prefetched(); });
  events.at(1000, [&] {});
  window->run();
  EXPECT_EQ(scene(), "menu");
  EXPECT_GT(during, 0u);
  EXPECT_EQ(after, 0u);
}

// A painter on an off-screen canvas of the launch size, as the headless runner has.
struct Canvas {
  Canvas() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    painter = std::make_unique<engine::sdl::Painter>(renderer, fonts);
  }
  ~Canvas() {
    painter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  std::vector<std::string> finish() {
    std::vector<std::string> problems;
    painter->finishLoading([&problems](const std::string& p) { problems.push_back(p); });
    return problems;
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  engine::sdl::Fonts fonts;
  std::unique_ptr<engine::sdl::Painter> painter;
};

// A picture whose texture is made only when it is first drawn is drawn exactly as one made at
// once, opaque or not.
TEST_F(WindowTest, TexturesMadeWhenDrawnDrawTheSamePixels) {
  const std::string assets = QUILLMARSH_TEST_ASSETS;
  Canvas now, later;
  later.painter->texturesWhenDrawn = true;
  engine::Screen screen;
  for (Canvas* c : {&now, &later}) {
    auto stage = std::make_shared<engine::Group>();
    auto view = std::make_shared<engine::Picture>("v", assets + "/level1/01_main@2x.jpg", 568, 384);
    auto key = std::make_shared<engine::Picture>("k", assets + "/homeicon@2x.png", 57, 57);
    view->x = 240;
    view->y = 160;
    key->x = 28;
    key->y = 28;
    stage->insert(view);
    stage->insert(key);
    c->painter->load(*view);
    c->painter->load(*key);
    EXPECT_TRUE(c->finish().empty());
    c->painter->draw(*stage, screen);
  }
  ASSERT_EQ(now.surface->pitch, later.surface->pitch);
  EXPECT_EQ(std::memcmp(now.surface->pixels, later.surface->pixels,
                        static_cast<std::size_t>(now.surface->pitch) * now.surface->h),
            0);
}

// A broken file decoded ahead is not taken: the scene that shows it decodes it and reports it,
// naming it, as if it had never been prefetched.
TEST_F(WindowTest, ABrokenFilePrefetchedIsStillReportedByItsScene) {
  const auto broken = std::filesystem::temp_directory_path() / "quillmarsh-broken@2x.png";
  {
    std::ofstream out(broken);
    out << "not a picture";
  }
  for (bool whenDrawn : {false, true}) {
    SCOPED_TRACE(whenDrawn ? "made when drawn" : "made at once");
    Canvas c;
    c.painter->texturesWhenDrawn = whenDrawn;
    c.painter->prefetch(broken.string());
    while (c.painter->prefetched() > c.painter->prefetchedReady()) {
      SDL_Delay(1);
      c.painter->makePrefetched();
    }
    EXPECT_EQ(c.painter->prefetched(), 0u);
    auto p = std::make_shared<engine::Picture>("b", broken.string(), 57, 57);
    c.painter->load(*p);
    const auto problems = c.finish();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("cannot decode picture " + broken.string()), std::string::npos);
    EXPECT_FALSE(p->texture);
  }
  std::filesystem::remove(broken);
}

}  // namespace

namespace {

// A step of a walk through the game in a window, in content coordinates.
struct Step {
  enum Kind { Click, Hover, Look, Wait } kind;
  float x = 0, y = 0;
  bool hand = false;  // Hover and Look: whether the pointer must show the hand
  const char* what = "";
  Millis ms = 0;  // Wait
};
Step clickAt(float x, float y) { return {Step::Click, x, y}; }
Step handAt(float x, float y, const char* what) { return {Step::Hover, x, y, true, what}; }
Step arrowAt(float x, float y, const char* what) { return {Step::Hover, x, y, false, what}; }
// The pointer left where it was while the screen changed under it.
Step stillShows(bool hand, const char* what) { return {Step::Look, 0, 0, hand, what}; }
Step pause(Millis ms) { return {Step::Wait, 0, 0, false, "", ms}; }

}  // namespace

class PointerTest : public WindowTest {
 protected:
  // Plays `steps` 50 ms apart (a wait adds its own time); answers each look that went wrong.
  std::vector<std::string> walk(const std::vector<Step>& steps) {
    std::vector<std::string> wrong;
    Millis t = 100;
    for (const auto& st : steps) {
      if (st.kind == Step::Wait) {
        t += st.ms;
        continue;
      }
      events.at(t, [this, st] {
        int x, y;
        windowPoint(st.x, st.y, x, y);
        if (st.kind == Step::Click) click(x, y);
        if (st.kind == Step::Hover) hover(x, y);
      });
      if (st.kind != Step::Click)
        events.at(t + 1, [this, st, &wrong] {
          if (window->pointing() != st.hand)
            wrong.push_back(std::string(st.what) + (st.hand ? ": arrow, not the hand" : ": hand"));
        });
      t += 50;
    }
    window->run();
    return wrong;
  }
};

// The hand shows wherever a click would act, by the same hit-testing and conditions as a touch,
// and the arrow everywhere else; a scene changing under a still pointer changes it too.
TEST_F(PointerTest, TheHandShowsWhereAClickWouldAct) {
  launch(960, 640);
  const auto wrong = walk({
      handAt(240, 150, "the play icon"),
      arrowAt(20, 20, "the menu's background"),
      handAt(90, 258, "the sound icon"),
      handAt(240, 235, "the more-apps button"),
      clickAt(240, 150),
      stillShows(false, "the locked level 2 under the play icon's spot"),
      handAt(180, 125, "an open level button"),
      handAt(50, 160, "the back icon"),
      arrowAt(420, 300, "the level select's background"),
      clickAt(180, 125),
      arrowAt(180, 125, "the level button during its loading wait"),
      handAt(50, 160, "the back icon during the loading wait"),
      pause(600),
      handAt(60, 200, "the wall screen's hotspot"),
      arrowAt(240, 60, "the main room outside its hotspots"),
      arrowAt(28, 262, "the zoom-out key on the main room"),
      handAt(28, 28, "the home key"),
      handAt(455, 1, "the briefcase button"),
      clickAt(300, 200),
      handAt(28, 262, "the zoom-out key off the main room"),
      arrowAt(300, 300, "the closed door outside its hotspots"),
      handAt(370, 100, "the keypad hotspot"),
      clickAt(370, 100),
      pause(400),
      handAt(212, 221, "the keypad's 9"),
      handAt(287, 275, "the keypad's enter key"),
      handAt(195, 275, "the keypad's clear key"),
      arrowAt(240, 75, "the keypad's picture between keys"),
      clickAt(28, 262),
      clickAt(60, 200),
      handAt(160, 70, "a lock cell"),
      handAt(240, 220, "the lock's OK button"),
      clickAt(28, 28),
      arrowAt(28, 28, "the home key under an open alert"),
      arrowAt(160, 70, "a lock cell under an open alert"),
  });
  EXPECT_EQ(wrong, std::vector<std::string>{});
  float x = 0, y = 0;
  ASSERT_TRUE(alertButton("No, Thanks", x, y));
}

// An alert's buttons show the hand, and nothing else does while it is open.
TEST_F(PointerTest, OnlyTheAlertsButtonsActUnderIt) {
  launch(960, 640);
  engine_->scenes->gotoScene("level1");
  engine_->settle();
  float noX = 0, noY = 0, yesX = 0, yesY = 0;
  events.at(50, [&] {
    int x, y;
    windowPoint(28, 28, x, y);
    click(x, y);
  });
  events.at(60, [&] {
    ASSERT_TRUE(alertButton("No, Thanks", noX, noY));
    ASSERT_TRUE(alertButton("Yes", yesX, yesY));
  });
  std::vector<bool> seen;
  const std::pair<float*, float*> points[] = {{&noX, &noY}, {&yesX, &yesY}};
  Millis t = 100;
  for (const auto& [px, py] : points) {
    events.at(t, [&, px, py] {
      int x, y;
      windowPoint(*px, *py, x, y);
      hover(x, y);
    });
    events.at(t + 1, [&] { seen.push_back(window->pointing()); });
    t += 50;
  }
  events.at(t, [&] {
    int x, y;
    windowPoint(240, 20, x, y);  // the veil above the panel
    hover(x, y);
  });
  events.at(t + 1, [&] { seen.push_back(window->pointing()); });
  window->run();
  EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
}

// A hotspot whose condition fails shows the arrow; once it holds, the hand.
TEST_F(PointerTest, AHotspotShowsTheHandOnlyWhileItsConditionHolds) {
  launch(960, 640);
  engine_->scenes->gotoScene("level2");
  engine_->settle();
  const auto wrong = walk({
      clickAt(80, 160),
      clickAt(150, 260),
      arrowAt(240, 100, "the locked drawer, no key selected"),
      clickAt(28, 262),
      clickAt(235, 120),
      clickAt(285, 175),
      clickAt(28, 262),
      clickAt(80, 160),
      clickAt(150, 260),
      clickAt(455, 5),
      pause(400),
      clickAt(455, 26),
      handAt(240, 100, "the locked drawer, the key selected"),
  });
  EXPECT_EQ(wrong, std::vector<std::string>{});
}

// The desktop keyboard and wheel through the window: Escape is a key of its own, the keypad
// types, Delete clears it, the wheel and a right click step a lock cell, and Ctrl+Q quits.
TEST_F(PointerTest, KeysWheelAndRightClickInARoom) {
  launch(960, 640);
  engine_->scenes->gotoScene("level1");
  engine_->settle();
  auto at = [this](float cx, float cy, void (*fn)(int, int)) {
    int x, y;
    windowPoint(cx, cy, x, y);
    fn(x, y);
  };
  auto keypad = [this] { return dynamic_cast<room::Keypad*>(named("numPadGroup")); };
  std::vector<std::string> seen;
  auto look = [&](const std::string& what) { seen.push_back(what); };
  events.at(100, [&] { pressKey(SDLK_ESCAPE); });
  events.at(150, [&] { look(engine_->alerts.isOpen() ? "asked" : "not asked"); });
  events.at(200, [&] { pressKey(SDLK_ESCAPE); });
  events.at(250, [&] { look(engine_->alerts.isOpen() ? "still open" : "closed"); });
  events.at(300, [&] { at(300, 200, click); });
  events.at(350, [&] { at(370, 100, click); });
  events.at(800, [&] {
    pressKey(SDLK_9);
    pressKey(SDLK_KP_8);
    pressKey(SDLK_BACKSPACE);
  });
  events.at(850, [&] { look("typed " + keypad()->display->text); });
  events.at(900, [&] { pressKey(SDLK_DELETE); });
  events.at(950, [&] { look("parked at " + std::to_string(static_cast<int>(keypad()->x))); });
  events.at(1000, [&] { at(370, 100, click); });
  events.at(1400, [&] {
    pressKey(SDLK_KP_9);
    pressKey(SDLK_9);
    pressKey(SDLK_RETURN);
  });
  events.at(1450, [&] { look(keypad()->visible ? "keypad shown" : "keypad solved"); });
  events.at(1500, [&] {
    at(28, 262, click);
    at(60, 200, click);
    at(160, 70, click);  // the first symbol cell: its first picture
  });
  events.at(1550, [&] {
    int x, y;
    windowPoint(240, 70, x, y);
    turnWheel(x, y, -2);  // the second: back from none to the last, then the one before
    windowPoint(320, 70, x, y);
    rightClick(x, y);  // the third: back from none to the last
  });
  events.at(1600, [&] {
    std::string pictures;
    for (const char* cell : {"colorRect1", "colorRect2", "colorRect3"}) {
      auto* square = dynamic_cast<engine::Rect*>(named(cell));
      int shown = 0, k = 0;
      for (const auto& o : square->parent()->children()) {
        auto* p = dynamic_cast<engine::Picture*>(o.get());
        if (!p || std::abs(p->x - square->x) > 1 || std::abs(p->y - square->y) > 1) continue;
        ++k;
        if (p->visible) shown = k;
      }
      pictures += std::to_string(shown);
    }
    look("cells show " + pictures);
    pressKey(SDLK_q, KMOD_LCTRL);
  });
  events.at(5000, [&] { look("still running after Ctrl+Q"); });
  window->run();
  EXPECT_EQ(seen, (std::vector<std::string>{"asked", "closed", "typed 98", "parked at 680",
                                            "keypad solved", "cells show 134"}));
}

// With the platform Android, Escape is the back key, which does nothing in a room.
TEST_F(PointerTest, EscapeIsTheBackKeyOnAndroid) {
  launch(960, 640, "Android");
  engine_->scenes->gotoScene("level1");
  engine_->settle();
  bool asked = true;
  events.at(100, [&] { pressKey(SDLK_ESCAPE); });
  events.at(150, [&] { asked = engine_->alerts.isOpen(); });
  window->run();
  EXPECT_FALSE(asked);
  EXPECT_EQ(std::count(audio_.played.begin(), audio_.played.end(), shell::Sfx::kTouchChannel), 0);
}

// Where a window opens from what was remembered: whole when it fits on a display, its size alone
// when only that fits, as new when nothing does; --screen keeps its own size; full screen stays.
TEST(Placement, TheRememberedWindowComesBackWhenItFits) {
  using engine::sdl::Placement;
  const std::vector<SDL_Rect> displays = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  constexpr int C = SDL_WINDOWPOS_CENTERED;
  struct Case {
    const char* what;
    std::optional<Placement> remembered;
    bool screenGiven;
    int x, y, width, height;
    bool fullScreen;
  };
  const Case cases[] = {
      {"nothing remembered", std::nullopt, false, C, C, 960, 640, false},
      {"on the first display", Placement{100, 80, 1200, 800, false}, false, 100, 80, 1200, 800,
       false},
      {"on the second display", Placement{2000, 50, 1000, 700, true}, false, 2000, 50, 1000, 700,
       true},
      {"off every display", Placement{4000, 50, 1000, 700, false}, false, C, C, 1000, 700, false},
      {"across two displays", Placement{1500, 50, 1000, 700, false}, false, C, C, 1000, 700, false},
      {"larger than any display", Placement{0, 0, 2500, 1200, false}, false, C, C, 960, 640, false},
      {"--screen given", Placement{100, 80, 1200, 800, true}, true, 100, 80, 960, 640, true},
  };
  for (const auto& c : cases) {
    const auto o = engine::sdl::choosePlacement(c.remembered, displays, 960, 640, c.screenGiven);
    EXPECT_EQ(o.x, c.x) << c.what;
    EXPECT_EQ(o.y, c.y) << c.what;
    EXPECT_EQ(o.width, c.width) << c.what;
    EXPECT_EQ(o.height, c.height) << c.what;
    EXPECT_EQ(o.fullScreen, c.fullScreen) << c.what;
  }
}

// The file of its own beside settings.json: written whole and read back; none when absent; a file
// that cannot be read is ignored with a note naming it.
TEST(Placement, TheFileIsReadBackAndABadOneIsNoted) {
  const auto dir = std::filesystem::temp_directory_path() / "quillmarsh-placement";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / engine::sdl::kPlacementFile;
  std::string note;
  EXPECT_FALSE(engine::sdl::readPlacement(file, note));
  EXPECT_EQ(note, "");
  const engine::sdl::Placement p{12, 34, 1000, 700, true};
  ASSERT_TRUE(engine::sdl::writePlacement(file, p, note)) << note;
  EXPECT_EQ(engine::sdl::readPlacement(file, note), p);
  EXPECT_FALSE(std::filesystem::exists(dir / "settings.json"));
  for (const char* bad :
       {"{\"x\": 1", "[]", "{\"x\":1,\"y\":2,\"width\":3,\"height\":4,\"fullScreen\":false}",
        "{\"x\":1,\"y\":2,\"width\":900,\"height\":600}"}) {
    std::ofstream(file) << bad;
    note.clear();
    EXPECT_FALSE(engine::sdl::readPlacement(file, note)) << bad;
    EXPECT_NE(note.find(file.string()), std::string::npos) << bad;
  }
  std::filesystem::remove_all(dir);
}

// The window follows its frame out of full screen and knows when it is full screen; it cannot be
// made smaller than the content area.
TEST_F(WindowTest, TheWindowKnowsWhereItStoodAndHowSmallItMayGo) {
  launch(960, 640);
  engine::sdl::dressWindow(sdlWindow(),
                           std::filesystem::path(QUILLMARSH_TEST_ASSETS) / "playicon@2x.png");
  int minW = 0, minH = 0;
  SDL_GetWindowMinimumSize(sdlWindow(), &minW, &minH);
  EXPECT_EQ(minW, 480);
  EXPECT_EQ(minH, 320);
  engine::sdl::Placement moved, full;
  events.at(100, [&] {
    SDL_SetWindowPosition(sdlWindow(), 40, 30);
    SDL_SetWindowSize(sdlWindow(), 1000, 700);
  });
  events.at(200, [&] {
    moved = window->placement();
    SDL_SetWindowFullscreen(sdlWindow(), SDL_WINDOW_FULLSCREEN_DESKTOP);
  });
  events.at(300, [&] { full = window->placement(); });
  window->run();
  EXPECT_EQ(moved, (engine::sdl::Placement{40, 30, 1000, 700, false}));
  EXPECT_EQ(full, (engine::sdl::Placement{40, 30, 1000, 700, true}))
      << "full screen keeps the frame to come back to";
}

// The music waits while the window is minimised or hidden and goes on when it is back, only with
// sound on; no trace line either way.
TEST_F(WindowTest, TheMusicWaitsWhileTheWindowIsOutOfSight) {
  launch(960, 640);
  auto windowEvent = [this](SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    e.window.windowID = SDL_GetWindowID(sdlWindow());
    SDL_PushEvent(&e);
  };
  const std::string music = std::to_string(shell::Sfx::kMusicChannel);
  events.at(100, [&] { windowEvent(SDL_WINDOWEVENT_MINIMIZED); });
  events.at(200, [&] { windowEvent(SDL_WINDOWEVENT_RESTORED); });
  events.at(300, [&] { windowEvent(SDL_WINDOWEVENT_HIDDEN); });
  events.at(400, [&] {
    // Sound switched off meanwhile (the icon cannot be reached, but the setting can change).
    app()->settings.record.soundOn = false;
    windowEvent(SDL_WINDOWEVENT_SHOWN);
  });
  window->run();
  EXPECT_EQ(audio_.held,
            (std::vector<std::string>{"pause " + music, "resume " + music, "pause " + music}));
}

// The help icon with no browser to open the walkthrough: an alert says where the page is.
TEST_F(WindowTest, AWalkthroughNoBrowserOpensIsShownByItsPath) {
  launch(960, 640);
  platform().noBrowser = true;
  engine_->scenes->gotoScene("level1");
  engine_->settle();
  auto clickAtContent = [this](float cx, float cy) {
    int x, y;
    windowPoint(cx, cy, x, y);
    click(x, y);
  };
  events.at(100, [&] { clickAtContent(455, 5); });
  events.at(500, [&] { clickAtContent(455, 226); });
  events.at(600, [&] {
    float x = 0, y = 0;
    ASSERT_TRUE(alertButton("Yes, sure", x, y));
    clickAtContent(x, y);
  });
  std::string title, message;
  std::vector<std::string> buttons;
  events.at(700, [&] {
    if (const auto* a = engine_->alerts.current()) {
      title = a->title;
      message = a->message;
      buttons = a->buttons;
    }
  });
  window->run();
  ASSERT_EQ(platform().opened.size(), 1u);
  const std::string page = platform().opened[0].substr(std::string("file://").size());
  EXPECT_TRUE(std::filesystem::exists(page)) << page;
  EXPECT_EQ(title, "Walkthrough");
  EXPECT_EQ(message, "No browser could open the walkthrough. You can open it by hand: " + page);
  EXPECT_EQ(buttons, std::vector<std::string>{"OK"});
}

// The opener's own exit status is what tells: a stand-in xdg-open that finds no browser fails,
// one that opens succeeds, and the failure comes back only through runFailed.
TEST(PageOpener, TheOpenersExitStatusSaysWhetherAPageWasOpened) {
  const auto dir = std::filesystem::temp_directory_path() / "quillmarsh-opener";
  std::filesystem::create_directories(dir);
  for (const auto& [name, status] : {std::pair{"no-browser", 3}, std::pair{"browser", 0}}) {
    const auto opener = dir / name;
    std::ofstream(opener) << "#!/bin/sh\nexit " << status << "\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    EXPECT_EQ(engine::sdl::runOpener(opener.string(), "file:///nowhere.html"), status) << name;
    std::atomic<bool> woken = false;
    engine::sdl::PageOpener pages([&woken] { woken = true; }, opener.string());
    bool failed = false;
    pages.open("file:///nowhere.html", [&failed] { failed = true; });
    for (int i = 0; i < 200 && status != 0 && !woken; ++i) SDL_Delay(10);
    if (status == 0) SDL_Delay(100);
    EXPECT_FALSE(failed) << "told before runFailed";
    EXPECT_EQ(pages.runFailed(), status != 0) << name;
    EXPECT_EQ(failed, status != 0) << name;
  }
  EXPECT_EQ(engine::sdl::runOpener((dir / "missing").string(), "x"), -1);
  std::filesystem::remove_all(dir);
}

namespace {

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

// Level 1 played whole in a window with the recorder on (clicks, a drag-free tap on an alert's
// button, the keypad typed, the letter lock turned with the wheel and a right click), then the
// recording replayed headless from its setup: the same trace, scene for scene, and the same
// settings.json.
TEST_F(WindowTest, ARecordingOfLevelOnePlaysBackTheSameHeadless) {
  const auto work = std::filesystem::temp_directory_path() / "quillmarsh-recording";
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work / "replay");
  const auto script = work / "level1.txt", liveTrace = work / "live.trace";
  std::FILE* trace = std::fopen(liveTrace.c_str(), "w");
  ASSERT_TRUE(trace);
  launch(960, 640, "Linux", trace);
  std::FILE* out = std::fopen(script.c_str(), "w");
  ASSERT_TRUE(out);
  engine::Recorder recorder(out, engine_->clock);
  engine_->record(&recorder);
  ASSERT_TRUE(engine::writeSetup(script.string() + ".setup", std::nullopt, 960, 640, "Linux"));

  // The player's moves: content points, the keys by SDL's codes.
  const char* moves =
      "click 240 150\nclick 180 125\nwait 600\n"
      "click 28 28\nanswer No, Thanks\n"
      "click 450 200\nclick 275 200\nclick 28 262\n"
      "click 350 90\nclick 250 200\nclick 240 200\nclick 28 262\n"
      "click 160 220\nclick 200 120\nclick 200 100\nclick 200 200\nclick 200 200\n"
      "click 230 200\nclick 28 262\n"
      "click 300 200\nclick 75 100\nclick 28 262\n"
      "click 60 200\nclick 160 70\nwheel 240 70 -3\nrightclick 320 70\nwheel 320 70 -2\n"
      "click 160 150\nclick 160 150\nclick 160 150\nclick 160 150\n"
      "wheel 240 150 3\nclick 320 150\nclick 240 220\n"
      "wheel 200 70 -6\nwheel 250 70 -8\nwheel 150 130 3\nwheel 200 130 8\n"
      "wheel 250 130 9\nwheel 300 130 14\nwheel 350 130 1\nclick 225 220\n"
      "click 28 262\nclick 300 200\nclick 370 100\nwait 300\n"
      "key 57\nkey 1073741921\nkey 13\n"
      "click 250 200\nnohand 28 28\nnohand 212 221\nwait 800\n";
  std::istringstream lines(moves);
  Millis t = 100;
  std::vector<std::string> hands;  // where a hand showed that must not
  for (std::string line; std::getline(lines, line);) {
    std::istringstream in(line);
    std::string verb;
    float x = 0, y = 0;
    in >> verb;
    if (verb == "wait") {
      Millis ms;
      in >> ms;
      t += ms;
      continue;
    }
    if (verb == "key") {
      long long code;
      in >> code;
      events.at(t, [code] { pressKey(static_cast<SDL_Keycode>(code)); });
    } else if (verb == "answer") {
      std::string label;
      std::getline(in >> std::ws, label);
      events.at(t, [this, label] {
        float bx = 0, by = 0;
        ASSERT_TRUE(alertButton(label, bx, by)) << label;
        int wx, wy;
        windowPoint(bx, by, wx, wy);
        click(wx, wy);
      });
    } else {
      int steps = 0;
      in >> x >> y >> steps;
      events.at(t, [this, verb, x, y, steps] {
        int wx, wy;
        windowPoint(x, y, wx, wy);
        if (verb == "click") click(wx, wy);
        if (verb == "rightclick") rightClick(wx, wy);
        if (verb == "wheel") turnWheel(wx, wy, steps);
        if (verb == "nohand") hover(wx, wy);
      });
      // On its way out the room shows the arrow everywhere, even on the home key and keypad keys.
      if (verb == "nohand")
        events.at(t + 1, [this, x, y, &hands] {
          if (window->pointing()) hands.push_back(std::to_string(x) + "," + std::to_string(y));
        });
    }
    t += 90;
  }
  events.at(t, [] {});  // the last wait plays out before the window closes
  window->run();
  recorder.finish();
  engine_->record(nullptr);
  std::fclose(out);
  std::fflush(trace);
  const std::string live = readAll(liveTrace);
  const std::string liveSettings = readAll(engine_->store.folder() / "settings.json");
  ASSERT_NE(live.find("scene level2"), std::string::npos) << live;
  EXPECT_EQ(hands, std::vector<std::string>{});

  const std::string recorded = readAll(script);
  for (const char* line :
       {"answer No, Thanks", "wheel 240 70 -3", "wheel 320 70 -1", "tap 212 221", "tap 287 275"})
    EXPECT_NE(recorded.find(std::string("\n") + line + "\n"), std::string::npos) << line;
  const auto replay = work / "replay.trace";
  const std::string command =
      "bash -c 'data=\"" + (work / "replay").string() + "\"; args=(); source \"" + script.string() +
      ".setup\"; \"" + QUILLMARSH_BINARY + "\" --headless --script \"" + script.string() +
      "\" --data-dir \"$data\" \"${args[@]}\" >\"" + replay.string() + "\"'";
  ASSERT_EQ(std::system(command.c_str()), 0) << recorded;
  EXPECT_EQ(readAll(replay), live) << recorded;
  EXPECT_EQ(readAll(work / "replay" / "settings.json"), liveSettings);
  std::fclose(trace);
  std::filesystem::remove_all(work);
}
