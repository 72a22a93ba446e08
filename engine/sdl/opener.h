// Opening a page with the desktop's own opener (xdg-open), whose exit status says whether any
// program took it: SDL_OpenURL reports success as soon as it has started its helper.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::sdl {

// Runs `opener address` and waits for it; its exit status, or -1 when it could not be run.
int runOpener(const std::string& opener, const std::string& address);

// Pages opened on threads of their own, so the game never waits for a browser; what failed is run
// on the event thread by runFailed. `wake` is called from those threads when one fails.
class PageOpener {
 public:
  explicit PageOpener(std::function<void()> wake, std::string opener = "xdg-open")
      : state_(std::make_shared<State>()) {
    state_->wake = std::move(wake);
    state_->opener = std::move(opener);
  }
  void open(const std::string& address, std::function<void()> failed);
  bool runFailed();

 private:
  // Shared with the threads, which may outlive the opener at exit.
  struct State {
    std::function<void()> wake;
    std::string opener;
    std::mutex mutex;
    std::vector<std::function<void()>> failed;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine::sdl
