// Decodes picture files on worker threads. A room asks for all its pictures at once; they are
// decoded side by side, and the textures are made on the drawing thread before the room is shown.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::sdl {

class Decoder {
 public:
  explicit Decoder(unsigned threads);
  ~Decoder();
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // Starts decoding a file; the surface is null when the file cannot be decoded.
  std::shared_future<std::shared_ptr<SDL_Surface>> decode(const std::string& file);

 private:
  void work();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
};

}  // namespace engine::sdl
