// The game in a real window: SDL's events in, frames out, the clock kept at the wall's time.
#pragma once

#include <SDL.h>

#include "engine/engine.h"
#include "engine/sdl/painter.h"
#include "engine/sdl/placement.h"

namespace engine::sdl {

// Where the window's loop gets its time and its events: the system's, or a test's own.
class EventSource {
 public:
  virtual ~EventSource() = default;
  // Milliseconds since the loop began.
  virtual Millis now() = 0;
  // The next event, waiting at most `timeout` ms for it (-1: as long as it takes); false when
  // none came in time.
  virtual bool wait(SDL_Event& event, Millis timeout) = 0;
  // The next event already queued, without waiting.
  virtual bool poll(SDL_Event& event) = 0;
};

// SDL's own queue and ticks.
class SystemEvents : public EventSource {
 public:
  Millis now() override { return static_cast<Millis>(SDL_GetTicks64() - start_); }
  bool wait(SDL_Event& event, Millis timeout) override;
  bool poll(SDL_Event& event) override { return SDL_PollEvent(&event) == 1; }

 private:
  Uint64 start_ = SDL_GetTicks64();
};

class Window {
 public:
  // Shows `engine.screen` letterboxed in `window`: the game keeps the screen it was launched
  // with whatever the window's size, so resizing and full screen never move what it laid out.
  Window(Engine& engine, SDL_Window* window, SDL_Renderer* renderer, Painter& painter,
         EventSource& events);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Until the window is closed or the game asks to exit.
  void run();

  // Where the screen sits on the window's output now.
  const Viewport& viewport() const { return viewport_; }
  // Where the window stands now, to be remembered: its frame out of full screen (the last one it
  // had, while full screen), and whether it is full screen. `windowed` is the frame it opened
  // with, for a window that opens full screen.
  Placement placement() const;
  void openedAt(const Placement& windowed) { windowed_ = windowed; }
  // Whether the pointer shows the hand: a click where it stands would act.
  bool pointing() const { return hand_; }

 private:
  void resize();
  void touch(Phase phase, float wx, float wy);
  void key(SDL_Keycode code, Uint16 mods, bool down);
  void wheel(float wx, float wy, int steps);
  void handle(const SDL_Event& e);
  void settle();
  // Window coordinates to output pixels: the renderer may have more pixels than the window.
  void toOutput(float wx, float wy, float& px, float& py) const;
  // The hand where a click would act, the arrow everywhere else.
  void updatePointer();
  // Notes the window's frame while it is not full screen.
  void trackFrame();

  Engine& engine_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  Painter& painter_;
  EventSource& events_;
  Viewport viewport_;
  bool dirty_ = true, quit_ = false;
  float downX_ = 0, downY_ = 0;
  Millis downAt_ = 0;
  SDL_FingerID finger_ = -1;
  bool pointerIn_ = false, hand_ = false;
  float pointerX_ = 0, pointerY_ = 0;  // window coordinates
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* handCursor_ = nullptr;
  Placement windowed_;
  // The event a worker sends when a picture decoded ahead can have its texture made.
  Uint32 prefetched_;
};

}  // namespace engine::sdl
