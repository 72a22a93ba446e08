/*
 * Runs posted tasks on a fixed set of threads, which share one mutex-guarded queue and sleep until
 * a task arrives or stopping begins.
 */
#include "engine/sdl/workers.h"

#include <algorithm>

namespace engine::sdl {

Workers::Workers(unsigned threads) {
  for (unsigned i = 0; i < std::max(1u, threads); ++i) threads_.emplace_back([this] { work(); });
}

Workers::~Workers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

void Workers::post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void Workers::work() {
  while (true) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      // Empty here means stopping, since the wait ends for nothing else.
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    // Outside the lock, so other threads can post and take tasks meanwhile.
    task();
  }
}

}  // namespace engine::sdl
