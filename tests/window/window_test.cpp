// The window backend's own loop, on SDL's dummy video driver: a real window and renderer that
// show nothing, events pushed into SDL's queue at moments of the test's choosing, and a clock
// the test moves.
#include "engine/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../unit/game_fixture.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/painter.h"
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

void push(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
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
  void launch(int width, int height) {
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
    engine_ = std::make_unique<engine::Engine>(screen, QUILLMARSH_TEST_ASSETS, data_, "Linux",
                                               platform_, audio_, nullptr);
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
