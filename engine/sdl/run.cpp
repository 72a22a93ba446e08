// The entry point behind engine::run: sets SDL up, then runs the window or the headless runner.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <malloc.h>
#include <unistd.h>

#include <csignal>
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
#include "engine/recorder.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/mixer.h"
#include "engine/sdl/opener.h"
#include "engine/sdl/painter.h"
#include "engine/sdl/placement.h"
#include "engine/sdl/window.h"

namespace engine {

namespace {

class DesktopPlatform : public Platform {
 public:
  explicit DesktopPlatform(bool real) : real_(real) {}
  void openAddress(const std::string& address) override {
    if (real_) SDL_OpenURL(address.c_str());
  }
  // A walkthrough page: the opener's own answer says whether a browser took it.
  void openPage(const std::string& address, std::function<void()> failed) override {
    if (real_) pages_.open(address, std::move(failed));
  }
  bool runPending() override { return pages_.runFailed(); }
  // The window stops on the engine's own exit request.
  void exitApp() override {}

 private:
  bool real_;
  // A page that failed wakes the window's loop, which then runs what it says.
  sdl::PageOpener pages_{[] {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
  }};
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
  if (window) {
    // SDL turns a signal into a quit event that the dialog never reads: from here a signal ends
    // the game at once, and one that came already ends it without the dialog.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    SDL_PumpEvents();
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) return 2;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quillmarsh cannot start", reason.c_str(),
                             nullptr);
  }
  return 2;
}

// SDL, and where the game is drawn: a window of the launch size, or an off-screen canvas. The
// screen the game sees is fixed here for the life of the app.
class Display {
 public:
  Display(const Options& options, const GameInfo& info, bool headless, const std::string& data,
          const std::string& assets) {
    screen.pixelWidth = options.screenWidth;
    screen.pixelHeight = options.screenHeight;
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      problem = std::string("cannot start SDL: ") + SDL_GetError();
      return;
    }
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    if (headless) {
      canvas = SDL_CreateRGBSurfaceWithFormat(0, screen.pixelWidth, screen.pixelHeight, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
      renderer = canvas ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
      if (!renderer) problem = std::string("cannot draw off screen: ") + SDL_GetError();
      return;
    }
    // With no display SDL falls back to drawing nowhere; a player would see nothing at all.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
      std::string named;
      for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = SDL_getenv(name); value && *value)
          named += std::string(named.empty() ? "" : ", ") + name + "=" + value;
      problem = "no display to open a window on (" +
                (named.empty() ? std::string("neither DISPLAY nor WAYLAND_DISPLAY names one")
                               : "none answers at " + named) +
                "); --headless runs the game without a window";
      return;
    }
    // The window comes back where the player left it, when that still fits on a display.
    std::string note;
    const auto remembered =
        sdl::readPlacement(std::filesystem::path(data) / sdl::kPlacementFile, note);
    if (!note.empty()) std::fprintf(stderr, "note: %s; the window opens as new\n", note.c_str());
    const auto opening = sdl::choosePlacement(remembered, sdl::displayAreas(), screen.pixelWidth,
                                              screen.pixelHeight, options.screenGiven);
    opened = {opening.x, opening.y, opening.width, opening.height, false};
    // Full screen at once, so the screen is the display's, unless --screen fixed it.
    const bool fullNow = opening.fullScreen && !options.screenGiven;
    window =
        SDL_CreateWindow(info.title.c_str(), opening.x, opening.y, opening.width, opening.height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (fullNow ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (window) sdl::dressWindow(window, std::filesystem::path(assets) / "playicon@2x.png");
    if (window) renderer = SDL_CreateRenderer(window, -1, 0);
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
      problem = std::string("cannot open a window: ") + SDL_GetError();
      return;
    }
    // The window's pixels at launch are the screen, as a phone's would be.
    SDL_GetRendererOutputSize(renderer, &screen.pixelWidth, &screen.pixelHeight);
    if (opening.fullScreen && !fullNow)
      SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  ~Display() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (canvas) SDL_FreeSurface(canvas);
    if (window) SDL_DestroyWindow(window);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  std::string problem;  // why the display could not be set up; "" when it was
  Screen screen;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* canvas = nullptr;
  sdl::Placement opened;  // the window's frame as it opened
};

// A headless run never plays a sound: it only checks the files, and has nothing to wait for at
// exit. Checking the assets decodes every sound whole, as a window would, and so do the
// benchmarks, whose memory is a window's.
std::unique_ptr<Audio> quietOrMixer(const Options& options, bool headless) {
  if (options.headless && !options.checkAssets && !options.bench)
    return std::make_unique<headless::QuietAudio>();
  return std::make_unique<sdl::Mixer>(headless);
}

// What every session of the game shares: fonts, painter, audio, platform and folders. A session
// is a fresh engine with the game on it, started; the monkey makes one after each exit.
// The first screen's pictures, decoded on threads of their own while SDL opens the window: the
// screen the window will have decides their variant. A guess the window belies is let go.
class EarlyPictures {
 public:
  EarlyPictures(const Options& options, const GameInfo& info) : decoder_(2) {
    if (options.checkAssets || options.monkeyEvents > 0 || options.explore > 0) return;
    Screen screen;
    screen.pixelWidth = options.screenWidth;
    screen.pixelHeight = options.screenHeight;
    const Assets assets(options.assetsDir.value_or(defaultAssetsDir()), screen.dense(),
                        screen.veryDense());
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    for (const auto& file : info.firstPictures)
      if (std::string path = assets.findPicture(file); !path.empty())
        decodes_.emplace_back(path, decoder_.decode(path));
  }
  void handTo(sdl::Painter& painter) {
    for (auto& [path, surface] : decodes_) painter.prefetched(path, std::move(surface));
    decodes_.clear();
  }

 private:
  sdl::Decoder decoder_;
  std::vector<std::pair<std::string, std::shared_future<std::shared_ptr<SDL_Surface>>>> decodes_;
};

class Sessions {
 public:
  Sessions(const Options& options, const GameInfo& info, Display& display, EarlyPictures& early)
      : options_(options),
        display_(display),
        headless_(!display.window),
        painter_(display.renderer, fonts_),
        audio_(quietOrMixer(options, headless_)),
        platform_(!headless_),
        assets_(options.assetsDir.value_or(defaultAssetsDir())),
        data_(options.dataDir.value_or(defaultDataDir(info))) {
    painter_.showHotspots = options.showHotspots;
    early.handTo(painter_);
    // Headless, only the shots are drawn (and, for the benchmarks, every frame a window draws).
    painter_.texturesWhenDrawn = headless_ && !options.bench;
    bench::mark("audio-ready");
    if (!std::filesystem::is_directory(assets_))
      throw AssetError("no assets folder at " + assets_ +
                       " (build the game, or pass --assets DIR)");
    setTextMeasure([this](const std::string& t, Font f, float size) {
      return fonts_.measure(t, f, size, current_ ? current_->screen.scale() : 1.f);
    });
  }
  ~Sessions() { setTextMeasure({}); }
  Sessions(const Sessions&) = delete;
  Sessions& operator=(const Sessions&) = delete;

  std::unique_ptr<headless::Session> start(const GameMaker& makeGame) {
    auto session = std::make_unique<headless::Session>();
    const bool monkey = options_.monkeyEvents > 0;
    // The explorer reports on its own; it never looks at a picture.
    const bool quiet = monkey || options_.explore > 0;
    session->engine = std::make_unique<Engine>(display_.screen, assets_, data_,
                                               options_.platform.value_or(systemPlatformName()),
                                               platform_, *audio_,
                                               quiet                         ? nullptr
                                               : headless_ || options_.trace ? stdout
                                                                             : nullptr);
    Engine& engine = *session->engine;
    current_ = &engine;
    // The explorer decodes nothing: it plays the rooms' rules, not their pictures.
    if (options_.explore == 0) {
      engine.decodePicture = [this](Picture& p) { painter_.load(p); };
      engine.finishPictures = [this](const std::function<void(const std::string&)>& fail) {
        painter_.finishLoading(fail);
      };
      engine.prefetchPicture = [this](const std::string& source) { painter_.prefetch(source); };
      engine.dropPrefetched = [this] { painter_.dropPrefetched(); };
    }
    if (options_.checkAssets) return session;
    // Headless, the benchmarks draw every frame a window would draw.
    if (headless_ && options_.bench)
      engine.afterSettle = [this, &engine] { painter_.draw(*engine.stage, engine.screen); };
    session->game = makeGame(engine);
    session->game->start();
    engine.settle();
    // A player takes longer to reach a room than the sounds take to load: the benchmarks'
    // headless script starts once they are loaded (after the first frame, as in a window), so
    // that it measures what a window does.
    if (headless_ && options_.bench) audio_->finishLoading();
    session->runner = std::make_unique<headless::Runner>(engine, *session->game, painter_,
                                                         display_.canvas, options_.shotsDir);
    return session;
  }
  sdl::Painter& painter() { return painter_; }

 private:
  const Options& options_;
  Display& display_;
  bool headless_;
  sdl::Fonts fonts_;
  sdl::Painter painter_;
  std::unique_ptr<Audio> audio_;
  DesktopPlatform platform_;
  std::string assets_, data_;
  Engine* current_ = nullptr;
};

// The mode the options ask for: check the assets, the monkey, a script, or the window.
int play(const Options& options, const GameMaker& makeGame, Display& display, Sessions& sessions,
         const std::string& script, const std::string& data) {
  // The settings the recorded session starts from, before start-up may write them.
  std::optional<std::string> before;
  if (options.record) {
    std::string text;
    if (readScript((std::filesystem::path(data) / "settings.json").string(), text)) before = text;
  }
  if (options.monkeyEvents > 0)
    return headless::Monkey([&] { return sessions.start(makeGame); }, options.seed)
        .run(options.monkeyEvents);
  auto session = sessions.start(makeGame);
  Engine& engine = *session->engine;
  if (options.checkAssets) return checkAssets(engine, makeGame);
  if (options.explore > 0) return session->game->explore(options);
  if (engine.services.exitRequested()) return 0;
  if (!display.window) return session->runner->run(script);
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> recording(nullptr, std::fclose);
  std::unique_ptr<Recorder> recorder;
  if (options.record) {
    recording.reset(std::fopen(options.record->c_str(), "w"));
    if (!recording || !writeSetup(*options.record + ".setup", before, engine.screen.pixelWidth,
                                  engine.screen.pixelHeight, engine.services.platformName()))
      return fatal("cannot write the recording " + *options.record, true);
    recorder = std::make_unique<Recorder>(recording.get(), engine.clock);
    recorder->comment("recorded in a window: --screen " + std::to_string(engine.screen.pixelWidth) +
                      "x" + std::to_string(engine.screen.pixelHeight));
    recorder->comment("--platform " + engine.services.platformName());
    recorder->comment("the settings it started from: " + *options.record + ".setup");
    engine.record(recorder.get());
  }
  sdl::SystemEvents events;
  sdl::Window window(engine, display.window, display.renderer, sessions.painter(), events);
  window.openedAt(display.opened);
  window.run();
  if (recorder) {
    recorder->finish();
    engine.record(nullptr);
  }
  std::string note;
  if (!sdl::writePlacement(std::filesystem::path(data) / sdl::kPlacementFile, window.placement(),
                           note))
    std::fprintf(stderr, "note: the window's place is not remembered: %s\n", note.c_str());
  return 0;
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
      options->explore == 0 && !readScript(options->script, script))
    return fatal("cannot read script " + options->script, false);

  // The explorer plays on a fresh install of its own unless told where the data lives.
  Options chosen = *options;
  std::filesystem::path scratch;
  if (chosen.explore > 0 && !chosen.dataDir) {
    scratch = std::filesystem::temp_directory_path() /
              ("quillmarsh-explore-" + std::to_string(::getpid()));
    std::filesystem::remove_all(scratch);
    chosen.dataDir = scratch.string();
  }
  struct Scratch {
    std::filesystem::path dir;
    ~Scratch() {
      std::error_code ec;
      if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
  } removeScratch{scratch};

  const std::string data = chosen.dataDir.value_or(defaultDataDir(info));
  const std::string assets = chosen.assetsDir.value_or(defaultAssetsDir());
  // SDL works out the processor's features on first use, without a lock: two threads asking at
  // once can leave it sure there is no SSE2, and then it has no audio converters and no Ogg sound
  // loads. Ask once here, before the picture workers and the mixer's thread start.
  SDL_SIMDGetAlignment();
  EarlyPictures early(chosen, info);
  Display display(chosen, info, headless, data, assets);
  if (!display.problem.empty()) return fatal(display.problem, false);
  bench::mark("sdl-ready");
  int status = 0;
  try {
    Sessions sessions(chosen, info, display, early);
    status = play(chosen, makeGame, display, sessions, script, data);
  } catch (const AssetError& e) {
    status = fatal(e.what(), !headless);
  } catch (const std::exception& e) {
    // A mistake of ours: say what it was rather than vanish.
    status = fatal(std::string("internal error: ") + e.what(), !headless);
  }
  std::fflush(stdout);
  return status;
}

}  // namespace engine
