// Decodes picture files on worker threads. A room asks for all its pictures at once; they are
// decoded side by side, and the textures are made on the drawing thread before the room is shown.
#pragma once

#include <SDL.h>

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/sdl/workers.h"

namespace engine::sdl {

class Decoder {
 public:
  explicit Decoder(unsigned threads) : workers_(threads) {}

  // Starts decoding a file; the surface is null when the file cannot be decoded. `done`, when
  // given, is told on the worker thread once the surface is ready.
  std::shared_future<std::shared_ptr<SDL_Surface>> decode(const std::string& file,
                                                          std::function<void()> done = {});

 private:
  Workers workers_;
};

}  // namespace engine::sdl
