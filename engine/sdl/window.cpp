#include "engine/sdl/window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/bench.h"

namespace engine::sdl {

namespace {

// Taps: a touch that ends within this distance (content units) and time of where it began.
constexpr float kTapSlop = 6;
constexpr Millis kTapMillis = 300;

}  // namespace

bool SystemEvents::wait(SDL_Event& event, Millis timeout) {
  if (timeout < 0) return SDL_WaitEvent(&event) == 1;
  return SDL_WaitEventTimeout(&event, static_cast<int>(std::min<Millis>(timeout, 1000))) == 1;
}

Window::Window(Engine& engine, SDL_Window* window, SDL_Renderer* renderer, Painter& painter,
               EventSource& events)
    : engine_(engine), window_(window), renderer_(renderer), painter_(painter), events_(events) {
  static const Uint32 registered = SDL_RegisterEvents(1);
  prefetched_ = registered;
  if (prefetched_ != static_cast<Uint32>(-1))
    painter_.onPrefetched = [type = prefetched_] {
      SDL_Event e{};
      e.type = type;
      SDL_PushEvent(&e);
    };
}

Window::~Window() { painter_.onPrefetched = {}; }

void Window::settle() {
  engine_.settle();
  dirty_ = true;
}

void Window::run() {
  const auto settle = [this] { this->settle(); };
  resize();
  while (!quit_ && !engine_.services.exitRequested()) {
    if (dirty_) {
      painter_.draw(*engine_.stage, viewport_);
      SDL_RenderPresent(renderer_);
      bench::mark("presented");
      dirty_ = false;
    }
    // Sleep until the next event or the clock's next due time; idle costs nothing.
    const Millis due = engine_.clock.nextDue();
    SDL_Event e;
    bool got = events_.wait(e, due < 0 ? -1 : std::max<Millis>(0, due - events_.now()));
    while (got) {
      if (e.type == prefetched_) {
        // Pictures decoded ahead get their textures while the game waits: nothing to redraw.
        painter_.makePrefetched();
      } else {
        // Time reaches the event's moment before the event is handled: what fell due while the
        // window slept runs first, and what the event starts counts from now, not from the sleep.
        engine_.clock.advanceTo(events_.now(), settle);
        handle(e);
        settle();
      }
      got = events_.poll(e);
    }
    engine_.clock.advanceTo(events_.now(), settle);
  }
}

void Window::resize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  viewport_ = Viewport::fit(engine_.screen, std::max(1, w), std::max(1, h));
  dirty_ = true;
}

void Window::touch(Phase phase, float wx, float wy) {
  // Window coordinates to output pixels: the renderer may have more pixels than the window.
  int ww = 1, wh = 1, pw = 1, ph = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  const float px = wx * pw / std::max(1, ww), py = wy * ph / std::max(1, wh);
  float x, y;
  viewport_.toContent(px, py, x, y);
  if (phase == Phase::Began) {
    // The bands beside the screen are not part of it: nothing there can be touched.
    if (engine_.input.touchDown() || !viewport_.contains(px, py)) return;
    downX_ = x;
    downY_ = y;
    downAt_ = events_.now();
  } else if (!engine_.input.touchDown()) {
    return;
  }
  engine_.input.touch(phase, x, y);
  if (phase == Phase::Ended && std::abs(x - downX_) <= kTapSlop &&
      std::abs(y - downY_) <= kTapSlop && events_.now() - downAt_ <= kTapMillis) {
    engine_.settle();
    engine_.input.tap(x, y);
  }
}

void Window::key(SDL_Keycode code, bool down) {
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

void Window::handle(const SDL_Event& e) {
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

}  // namespace engine::sdl
