/*
 * Runs the opener program on a detached thread for each page; a failure queues its callback, which
 * runFailed later calls on its own caller's thread.
 */
#include "engine/sdl/opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace engine::sdl {

int runOpener(const std::string& opener, const std::string& address) {
  std::vector<char*> argv = {const_cast<char*>(opener.c_str()), const_cast<char*>(address.c_str()),
                             nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  // A signal can interrupt the wait, which is then simply repeated.
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  // An opener killed by a signal has no exit status and counts as -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void PageOpener::open(const std::string& address, std::function<void()> failed) {
  std::thread([state = state_, address, failed = std::move(failed)]() mutable {
    if (runOpener(state->opener, address) == 0) return;
    {
      std::lock_guard<std::mutex> lock(state->mutex);
      state->failed.push_back(std::move(failed));
    }
    if (state->wake) state->wake();
  }).detach();
}

bool PageOpener::runFailed() {
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    // The callbacks are taken out under the lock but run outside it, so one may call back into
    // this object without deadlock.
    ready.swap(state_->failed);
  }
  for (auto& f : ready)
    if (f) f();
  return !ready.empty();
}

}  // namespace engine::sdl
