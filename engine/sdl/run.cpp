// The entry point behind engine::run: sets SDL up, then runs the window or the headless runner.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "engine/app.h"
#include "engine/bench.h"
#include "engine/headless/monkey.h"
#include "engine/headless/quiet_audio.h"
#include "engine/headless/runner.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/mixer.h"
#include "engine/sdl/painter.h"

namespace engine {

namespace {

// Taps: a touch that ends within this distance (content units) and time of where it began.
constexpr float kTapSlop = 6;
constexpr Uint64 kTapMillis = 300;

class DesktopPlatform : public Platform {
 public:
  explicit DesktopPlatform(bool real) : real_(real) {}
  void openAddress(const std::string& address) override {
    if (real_) SDL_OpenURL(address.c_str());
  }
  void exitApp() override { exit_ = true; }
  bool exit_ = false;

 private:
  bool real_;
};

std::string systemPlatformName() {
  const std::string name = SDL_GetPlatform();
  return name == "iOS" ? "iPhone OS" : name;
}

std::string defaultDataDir(const GameInfo& info) {
  char* pref = SDL_GetPrefPath(info.organisation.c_str(), info.application.c_str());
  if (!pref) return ".";
  std::string dir = pref;
  SDL_free(pref);
  return dir;
}

std::string defaultAssetsDir() {
  char* base = SDL_GetBasePath();
  std::string dir = base ? std::string(base) + "assets" : "assets";
  if (base) SDL_free(base);
  return dir;
}

bool readScript(const std::string& file, std::string& text) {
  std::stringstream buf;
  if (file == "-") {
    buf << std::cin.rdbuf();
  } else {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    buf << in.rdbuf();
  }
  text = buf.str();
  return true;
}

class Window {
 public:
  Window(Engine& engine, DesktopPlatform& platform, SDL_Window* window, SDL_Renderer* renderer,
         sdl::Painter& painter)
      : engine_(engine),
        platform_(platform),
        window_(window),
        renderer_(renderer),
        painter_(painter) {}

  void run() {
    const Uint64 start = SDL_GetTicks64();
    auto now = [&] { return static_cast<Millis>(SDL_GetTicks64() - start); };
    const auto settle = [this] {
      engine_.settle();
      dirty_ = true;
    };
    resize();
    while (!quit_ && !platform_.exit_ && !engine_.services.exitRequested()) {
      if (dirty_) {
        painter_.draw(*engine_.stage, engine_.screen);
        SDL_RenderPresent(renderer_);
        dirty_ = false;
      }
      // Sleep until the next event or the clock's next due time; idle costs nothing.
      const Millis due = engine_.clock.nextDue();
      SDL_Event e;
      bool got;
      if (due < 0) {
        got = SDL_WaitEvent(&e) == 1;
      } else {
        const Millis wait = std::max<Millis>(0, due - now());
        got = SDL_WaitEventTimeout(&e, static_cast<int>(std::min<Millis>(wait, 1000))) == 1;
      }
      while (got) {
        handle(e);
        settle();
        got = SDL_PollEvent(&e) == 1;
      }
      engine_.clock.advanceTo(now(), settle);
    }
  }

 private:
  void resize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    engine_.screen.pixelWidth = std::max(1, w);
    engine_.screen.pixelHeight = std::max(1, h);
    dirty_ = true;
  }

  // Window coordinates to content coordinates (the renderer may have more pixels than the window).
  void toContent(float wx, float wy, float& cx, float& cy) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = static_cast<float>(engine_.screen.pixelWidth) / std::max(1, ww);
    const float sy = static_cast<float>(engine_.screen.pixelHeight) / std::max(1, wh);
    engine_.screen.toContent(wx * sx, wy * sy, cx, cy);
  }

  void touch(Phase phase, float wx, float wy) {
    float x, y;
    toContent(wx, wy, x, y);
    if (phase == Phase::Began) {
      if (engine_.input.touchDown()) return;
      downX_ = x;
      downY_ = y;
      downAt_ = SDL_GetTicks64();
    } else if (!engine_.input.touchDown()) {
      return;
    }
    engine_.input.touch(phase, x, y);
    if (phase == Phase::Ended && std::abs(x - downX_) <= kTapSlop &&
        std::abs(y - downY_) <= kTapSlop && SDL_GetTicks64() - downAt_ <= kTapMillis) {
      engine_.settle();
      engine_.input.tap(x, y);
    }
  }

  void key(SDL_Keycode code, bool down) {
    std::string name;
    switch (code) {
      case SDLK_ESCAPE:
      case SDLK_AC_BACK:
        name = "back";
        break;
      case SDLK_VOLUMEUP:
        name = "volumeUp";
        break;
      case SDLK_VOLUMEDOWN:
        name = "volumeDown";
        break;
      case SDLK_F11:
        if (down) {
          const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
          SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        return;
      default:
        name = SDL_GetKeyName(code);
        break;
    }
    engine_.key({name, down});
  }

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resize();
        dirty_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          touch(Phase::Began, e.button.x, e.button.y);
        break;
      case SDL_MOUSEMOTION:
        if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
          touch(Phase::Moved, e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          touch(Phase::Ended, e.button.x, e.button.y);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // One finger plays; the others are ignored until it lifts.
        if (e.type == SDL_FINGERDOWN && !engine_.input.touchDown()) finger_ = e.tfinger.fingerId;
        if (e.tfinger.fingerId != finger_) break;
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        const Phase p = e.type == SDL_FINGERDOWN ? Phase::Began
                        : e.type == SDL_FINGERUP ? Phase::Ended
                                                 : Phase::Moved;
        touch(p, e.tfinger.x * ww, e.tfinger.y * wh);
        break;
      }
      case SDL_KEYDOWN:
        if (!e.key.repeat) key(e.key.keysym.sym, true);
        break;
      case SDL_KEYUP:
        key(e.key.keysym.sym, false);
        break;
      default:
        break;
    }
  }

  Engine& engine_;
  DesktopPlatform& platform_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  sdl::Painter& painter_;
  bool dirty_ = true, quit_ = false;
  float downX_ = 0, downY_ = 0;
  Uint64 downAt_ = 0;
  SDL_FingerID finger_ = -1;
};

// Builds every screen of the game with every problem recorded instead of thrown, and lists them.
int checkAssets(Engine& engine, const GameMaker& makeGame) {
  std::vector<std::string> problems;
  engine.assets.problems = &problems;
  engine.trace.setOutput(nullptr);
  auto game = makeGame(engine);
  game->start();
  engine.settle();
  for (const auto& name : engine.scenes->registry().names()) {
    engine.scenes->gotoScene(name);
    engine.settle();
  }
  engine.preparePictures();
  engine.assets.problems = nullptr;
  for (const auto& p : problems) std::printf("%s\n", p.c_str());
  if (problems.empty()) std::printf("every picture and sound of every screen loads\n");
  std::fflush(stdout);
  return problems.empty() ? 0 : 2;
}

// Reports a fatal problem: on standard error, and in a window as a native message box.
int fatal(const std::string& reason, bool window) {
  std::fflush(stdout);
  std::fprintf(stderr, "error: %s\n", reason.c_str());
  if (window)
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quillmarsh cannot start", reason.c_str(),
                             nullptr);
  return 2;
}

}  // namespace

int run(int argc, char** argv, const GameInfo& info, const GameMaker& makeGame) {
  std::string problem;
  const auto options = parseOptions(argc, argv, problem);
  const std::string program = argc > 0 ? argv[0] : "quillmarsh";
  if (!options) {
    std::fprintf(stderr, "error: %s\n%s", problem.c_str(), usage(program).c_str());
    return 2;
  }
  if (options->help) {
    std::printf("%s %s\n\n%s", info.title.c_str(), info.version.c_str(), usage(program).c_str());
    return 0;
  }
  if (options->version) {
    std::printf("%s %s\n", info.title.c_str(), info.version.c_str());
    return 0;
  }
  if (options->bench) bench::enable();
  // Pictures are large and short-lived: give each its own mapping, returned to the system when the
  // scene that held it is discarded, instead of letting them fragment the heap.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // Checking the assets needs no window: nothing is shown.
  const bool headless = options->headless || options->checkAssets;
  std::string script;
  if (options->headless && !options->checkAssets && options->monkeyEvents == 0 &&
      !readScript(options->script, script))
    return fatal("cannot read script " + options->script, false);

  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return fatal(std::string("cannot start SDL: ") + SDL_GetError(), false);
  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);

  int status = 0;
  {
    Screen screen;
    screen.pixelWidth = options->screenWidth;
    screen.pixelHeight = options->screenHeight;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* canvas = nullptr;
    if (headless) {
      canvas = SDL_CreateRGBSurfaceWithFormat(0, screen.pixelWidth, screen.pixelHeight, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
      renderer = canvas ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
    } else {
      window = SDL_CreateWindow(info.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                screen.pixelWidth, screen.pixelHeight,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
      if (window) renderer = SDL_CreateRenderer(window, -1, 0);
      if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
      if (renderer) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        screen.pixelWidth = w;
        screen.pixelHeight = h;
      }
    }
    if (!renderer) {
      status = fatal(std::string("cannot open a window: ") + SDL_GetError(), false);
    } else {
      try {
        bench::mark("sdl-ready");
        sdl::Fonts fonts;
        bench::mark("fonts-ready");
        sdl::Painter painter(renderer, fonts);
        painter.showHotspots = options->showHotspots;
        // A headless run never plays a sound: it only checks the files, and has nothing to wait
        // for at exit. Checking the assets decodes every sound whole, as a window would.
        std::unique_ptr<Audio> audio;
        if (options->headless && !options->checkAssets)
          audio = std::make_unique<headless::QuietAudio>();
        else
          audio = std::make_unique<sdl::Mixer>(headless);
        Audio& mixer = *audio;
        bench::mark("audio-ready");
        DesktopPlatform platform(!headless);
        const std::string assets = options->assetsDir.value_or(defaultAssetsDir());
        if (!std::filesystem::is_directory(assets))
          throw AssetError("no assets folder at " + assets +
                           " (build the game, or pass --assets DIR)");
        const bool monkey = options->monkeyEvents > 0;
        Engine* current = nullptr;
        setTextMeasure([&fonts, &current](const std::string& t, Font f, float size) {
          return fonts.measure(t, f, size, current ? current->screen.scale() : 1.f);
        });
        // A fresh engine with the game on it, started; the monkey makes one after each exit.
        auto startSession = [&]() {
          auto session = std::make_unique<headless::Session>();
          session->engine = std::make_unique<Engine>(
              screen, assets, options->dataDir.value_or(defaultDataDir(info)),
              options->platform.value_or(systemPlatformName()), platform, mixer,
              monkey                       ? nullptr
              : headless || options->trace ? stdout
                                           : nullptr);
          Engine& engine = *session->engine;
          current = &engine;
          engine.decodePicture = [&painter](Picture& p) { painter.load(p); };
          engine.finishPictures = [&painter](const std::function<void(const std::string&)>& fail) {
            painter.finishLoading(fail);
          };
          if (options->checkAssets) return session;
          // Headless, the benchmarks draw every frame a window would draw.
          if (headless && options->bench)
            engine.afterSettle = [&painter, &engine] {
              painter.draw(*engine.stage, engine.screen);
            };
          session->game = makeGame(engine);
          session->game->start();
          engine.settle();
          session->runner = std::make_unique<headless::Runner>(engine, *session->game, painter,
                                                               canvas, options->shotsDir);
          return session;
        };
        std::unique_ptr<headless::Session> session;
        try {
          if (options->checkAssets) {
            session = startSession();
            status = checkAssets(*session->engine, makeGame);
          } else if (monkey) {
            status = headless::Monkey(startSession, options->seed).run(options->monkeyEvents);
          } else {
            session = startSession();
            Engine& engine = *session->engine;
            if (!engine.services.exitRequested()) {
              if (headless)
                status = session->runner->run(script);
              else
                Window(engine, platform, window, renderer, painter).run();
            }
          }
        } catch (const AssetError& e) {
          status = fatal(e.what(), !headless);
        } catch (const std::exception& e) {
          // A mistake of ours: say what it was rather than vanish.
          status = fatal(std::string("internal error: ") + e.what(), !headless);
        }
        std::fflush(stdout);
        session.reset();
        setTextMeasure({});
      } catch (const AssetError& e) {
        status = fatal(e.what(), !headless);
      }
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (canvas) SDL_FreeSurface(canvas);
    if (window) SDL_DestroyWindow(window);
  }
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return status;
}

}  // namespace engine
