#include "engine/sdl/decoder.h"

#include <SDL_image.h>

namespace engine::sdl {

Decoder::Decoder(unsigned threads) {
  for (unsigned i = 0; i < std::max(1u, threads); ++i) threads_.emplace_back([this] { work(); });
}

Decoder::~Decoder() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

void Decoder::work() {
  while (true) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    task();
  }
}

std::shared_future<std::shared_ptr<SDL_Surface>> Decoder::decode(const std::string& file) {
  auto promise = std::make_shared<std::promise<std::shared_ptr<SDL_Surface>>>();
  auto future = promise->get_future().share();
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back([promise, file] {
      SDL_Surface* s = IMG_Load(file.c_str());
      promise->set_value(std::shared_ptr<SDL_Surface>(s, [](SDL_Surface* p) { SDL_FreeSurface(p); }));
    });
  }
  wake_.notify_one();
  return future;
}

}  // namespace engine::sdl
