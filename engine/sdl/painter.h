// Draws the display tree with an SDL renderer, letterboxed into the screen.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/display.h"
#include "engine/engine.h"
#include "engine/sdl/decoder.h"
#include "engine/sdl/fonts.h"

namespace engine::sdl {

class Painter {
 public:
  Painter(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Draws the tree as the screen shows it on `view` of the renderer's output; black elsewhere.
  void draw(const DisplayObject& root, const Viewport& view);
  // Draws onto an output of the screen's own size.
  void draw(const DisplayObject& root, const Screen& screen) {
    draw(root, Viewport::fit(screen, screen.pixelWidth, screen.pixelHeight));
  }
  // Starts decoding a picture on the workers; pictures sharing a file share one texture.
  void load(Picture& picture);
  // Makes the textures of every picture begun since the last call. Each file that cannot be
  // decoded is reported to `fail`, naming it.
  void finishLoading(const std::function<void(const std::string&)>& fail);
  // Starts decoding a picture file that a scene about to come will show, before the scene
  // exists; its texture is made by makePrefetched, and a picture of that file takes it.
  void prefetch(const std::string& source);
  // A file whose decode began elsewhere before the painter existed, taken as prefetched.
  void prefetched(const std::string& source,
                  std::shared_future<std::shared_ptr<SDL_Surface>> surface) {
    prefetched_[source].surface = std::move(surface);
  }
  // Makes the textures of the prefetched files decoded so far, on the drawing thread.
  void makePrefetched();
  // Lets go of every prefetched file that no picture took.
  void dropPrefetched();
  // The prefetched files not yet taken by a picture, and how many of them have their texture.
  std::size_t prefetched() const { return prefetched_.size(); }
  std::size_t prefetchedReady() const;
  // How many picture files have had a texture (or, when made as drawn, a handle) made so far.
  std::size_t texturesMade() const { return texturesMade_; }
  // Told on a worker thread when a prefetched file is decoded: its texture can be made.
  std::function<void()> onPrefetched;
  // Every picture is still decoded when its scene is built, so that a broken file stops the
  // game as it would in a window, but its texture is made only when it is first drawn: the
  // headless runner draws only for its shots.
  bool texturesWhenDrawn = false;
  bool showHotspots = false;

 private:
  struct Frame {
    float x, y, alpha;
  };
  void drawObject(const DisplayObject& o, Frame parent);
  void drawPicture(const Picture& p, float cx, float cy, float alpha);
  void drawRect(const Rect& r, float cx, float cy, float alpha);
  void drawText(const Text& t, float cx, float cy, float alpha);
  SDL_Texture* textTexture(const Text& t, int& w, int& h);
  // The texture of a decoded picture, shared by every picture of its file.
  std::shared_ptr<void> textureOf(const std::string& source, SDL_Surface* surface);
  void copy(SDL_Texture* tex, const SDL_FRect& dst, float rotation);
  // Clips to `area` within the screen's own area (the whole screen for nullptr); false when
  // nothing of it is on the screen.
  bool clipTo(const SDL_Rect* area);

  SDL_Renderer* renderer_;
  Fonts& fonts_;
  float scale_ = 1, offX_ = 0, offY_ = 0;
  SDL_Rect screenArea_{};
  bool bands_ = false;  // the screen does not fill the output
  std::map<std::string, std::weak_ptr<void>> pictures_;
  // A few threads: each holds a decoded picture until its texture is made, and more than four
  // decode no faster than the drawing thread makes textures.
  Decoder decoder_{std::clamp(std::thread::hardware_concurrency(), 2u, 4u)};
  // The files being decoded, each with the pictures waiting for it.
  struct Loading {
    std::shared_future<std::shared_ptr<SDL_Surface>> surface;
    std::vector<std::weak_ptr<Picture>> pictures;
  };
  std::map<std::string, Loading> loading_;
  struct Prefetch {
    std::shared_future<std::shared_ptr<SDL_Surface>> surface;  // until its texture is made
    std::shared_ptr<void> texture;
  };
  std::map<std::string, Prefetch> prefetched_;
  struct TextEntry {
    SDL_Texture* texture;
    int w, h;
    unsigned long long used;
  };
  std::map<std::tuple<std::string, Font, int>, TextEntry> texts_;
  unsigned long long frame_ = 0;
  std::size_t texturesMade_ = 0;
};

}  // namespace engine::sdl
