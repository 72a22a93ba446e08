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

Window::~Window() {
  painter_.onPrefetched = {};
  if (handCursor_) SDL_FreeCursor(handCursor_);
  if (arrow_) SDL_FreeCursor(arrow_);
}

void Window::settle() {
  engine_.settle();
  dirty_ = true;
  updatePointer();
}

void Window::toOutput(float wx, float wy, float& px, float& py) const {
  int ww = 1, wh = 1, pw = 1, ph = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  px = wx * pw / std::max(1, ww);
  py = wy * ph / std::max(1, wh);
}

void Window::trackFrame() {
  if (SDL_GetWindowFlags(window_) &
      (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED))
    return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // The smallest size is a hint some window managers and tools pass over: hold to it here.
  if (w < kMinimumWidth || h < kMinimumHeight) {
    SDL_SetWindowSize(window_, std::max(w, kMinimumWidth), std::max(h, kMinimumHeight));
    return;
  }
  // The frame's corner, which is where a new window is put, not the drawing area's below its title.
  int top = 0, left = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) != 0) top = left = 0;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  windowed_.x -= left;
  windowed_.y -= top;
  windowed_.width = w;
  windowed_.height = h;
}

Placement Window::placement() const {
  Placement p = windowed_;
  p.fullScreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  return p;
}

void Window::updatePointer() {
  bool hand = false;
  if (pointerIn_) {
    float px, py;
    toOutput(pointerX_, pointerY_, px, py);
    if (viewport_.contains(px, py)) {
      float x, y;
      viewport_.toContent(px, py, x, y);
      hand = engine_.clickWouldAct(x, y);
    }
  }
  if (hand == hand_) return;
  hand_ = hand;
  // The system's own cursors; a driver without cursors keeps its own (the choice stands).
  if (!arrow_) arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  if (!handCursor_) handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  if (SDL_Cursor* c = hand ? handCursor_ : arrow_) SDL_SetCursor(c);
}

void Window::run() {
  const auto settle = [this] { this->settle(); };
  resize();
  trackFrame();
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
        engine_.services.runPending();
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
  float px, py;
  toOutput(wx, wy, px, py);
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
  Recorder* rec = engine_.recorder();
  if (phase != Phase::Ended) {
    if (rec && phase == Phase::Began) rec->press(x, y);
    engine_.input.touch(phase, x, y);
    return;
  }
  const bool isTap = std::abs(x - downX_) <= kTapSlop && std::abs(y - downY_) <= kTapSlop &&
                     events_.now() - downAt_ <= kTapMillis;
  if (rec) rec->begin();
  engine_.input.touch(phase, x, y);
  // An alert answered by a click is written as its answer, unless the click's tap then reaches
  // something beneath (which the answer alone would not do).
  bool tapReaches = false;
  if (isTap) {
    engine_.settle();
    tapReaches =
        !tapTargets(engine_.input.modal() ? engine_.alertLayer : engine_.stage, x, y).empty();
    engine_.input.tap(x, y);
  }
  if (rec) {
    if (isTap)
      rec->releaseAsTap(x, y, !tapReaches);
    else
      rec->release(x, y);
  }
}

void Window::key(SDL_Keycode code, Uint16 mods, bool down) {
  std::string name;
  if (code >= SDLK_0 && code <= SDLK_9) {
    name = std::string(1, static_cast<char>('0' + (code - SDLK_0)));
  } else if (code >= SDLK_KP_1 && code <= SDLK_KP_9) {
    name = std::string(1, static_cast<char>('1' + (code - SDLK_KP_1)));
  } else {
    switch (code) {
      case SDLK_ESCAPE:
        // On Android every key is the back key's handler's: Escape is the back key there.
        name = engine_.services.platformName() == "Android" ? "back" : "escape";
        break;
      case SDLK_AC_BACK:
        name = "back";
        break;
      case SDLK_VOLUMEUP:
        name = "volumeUp";
        break;
      case SDLK_VOLUMEDOWN:
        name = "volumeDown";
        break;
      case SDLK_KP_0:
        name = "0";
        break;
      case SDLK_RETURN:
      case SDLK_KP_ENTER:
        name = "enter";
        break;
      case SDLK_DELETE:
        name = "delete";
        break;
      case SDLK_q:
        // Ctrl+Q quits, as the close button does; the settings are saved already.
        if (mods & KMOD_CTRL) {
          if (down) quit_ = true;
          return;
        }
        name = SDL_GetKeyName(code);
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
  }
  engine_.key({name, down});
}

void Window::wheel(float wx, float wy, int steps) {
  float px, py;
  toOutput(wx, wy, px, py);
  if (steps == 0 || !viewport_.contains(px, py)) return;
  float x, y;
  viewport_.toContent(px, py, x, y);
  engine_.wheel(x, y, steps);
}

void Window::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      // Only this window's own: another one's (a message box, say) says nothing of this one.
      if (e.window.windowID != SDL_GetWindowID(window_)) break;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resize();
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_MOVED)
        trackFrame();
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) pointerIn_ = false;
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
        engine_.setHidden(true);
      if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
          e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
        engine_.setHidden(false);
      dirty_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID) {
        pointerIn_ = true;
        pointerX_ = static_cast<float>(e.button.x);
        pointerY_ = static_cast<float>(e.button.y);
      }
      if (e.type == SDL_MOUSEBUTTONUP) {
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          touch(Phase::Ended, e.button.x, e.button.y);
        break;
      }
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        touch(Phase::Began, e.button.x, e.button.y);
      // A right click steps a lock cell back one position, as the wheel turned back a notch.
      if (e.button.button == SDL_BUTTON_RIGHT && e.button.which != SDL_TOUCH_MOUSEID)
        wheel(e.button.x, e.button.y, -1);
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID) {
        const int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        wheel(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY), steps);
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        pointerIn_ = true;
        pointerX_ = static_cast<float>(e.motion.x);
        pointerY_ = static_cast<float>(e.motion.y);
      }
      if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
        touch(Phase::Moved, e.motion.x, e.motion.y);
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
      if (!e.key.repeat) key(e.key.keysym.sym, e.key.keysym.mod, true);
      break;
    case SDL_KEYUP:
      key(e.key.keysym.sym, e.key.keysym.mod, false);
      break;
    default:
      break;
  }
}

}  // namespace engine::sdl
