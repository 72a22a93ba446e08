// The system's sans and sans bold, found through fontconfig and drawn with SDL_ttf.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

#include "engine/display.h"

namespace engine::sdl {

class Fonts {
 public:
  Fonts() = default;
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // Size of a line of text in content units, laid out at `scale` pixels per unit.
  TextSize measure(const std::string& text, Font font, float size, float scale);
  // The line drawn white on transparent at size * scale pixels; the caller owns the surface.
  SDL_Surface* render(const std::string& text, Font font, float size, float scale);
  const std::string& file(Font font) {
    find();
    return font == Font::Bold ? bold_ : regular_;
  }

 private:
  // Throws AssetError when the system has no usable sans font.
  void find();
  TTF_Font* open(Font font, int pixels);
  std::string regular_, bold_;
  std::map<std::pair<Font, int>, TTF_Font*> open_;
};

}  // namespace engine::sdl
