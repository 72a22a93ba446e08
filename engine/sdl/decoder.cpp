/*
 * Hands a file to the workers and returns at once with a shared future; the worker fulfils it with
 * the loaded surface before calling `done`.
 */
#include "engine/sdl/decoder.h"

#include <SDL_image.h>

namespace engine::sdl {

std::shared_future<std::shared_ptr<SDL_Surface>> Decoder::decode(const std::string& file,
                                                                 std::function<void()> done) {
  // A promise cannot be copied, so the job shares it by pointer.
  auto promise = std::make_shared<std::promise<std::shared_ptr<SDL_Surface>>>();
  auto future = promise->get_future().share();
  workers_.post([promise, file, done = std::move(done)] {
    SDL_Surface* s = IMG_Load(file.c_str());
    promise->set_value(std::shared_ptr<SDL_Surface>(s, [](SDL_Surface* p) { SDL_FreeSurface(p); }));
    if (done) done();
  });
  return future;
}

}  // namespace engine::sdl
