/*
 * Finds the system's two font files once, then opens each font and pixel size on demand and keeps
 * it open until destruction. Both measure and render go through open, which calls find first, so
 * no separate set-up call is needed.
 */
#include "engine/sdl/fonts.h"

#include <fontconfig/fontconfig.h>

#include <cmath>

#include "engine/assets.h"

namespace engine::sdl {

namespace {

std::string findFont(const char* pattern) {
  std::string file;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!pat) return file;
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result;
  if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
    FcChar8* path = nullptr;
    // The path points into `match`, so it is copied before the pattern is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
      file = reinterpret_cast<const char*>(path);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  return file;
}

}  // namespace

// Looked up when first needed: the main menu shows no text, so start-up does not wait for it.
void Fonts::find() {
  // A filled regular_ marks the search as done.
  if (!regular_.empty()) return;
  if (!TTF_WasInit() && TTF_Init() != 0) throw AssetError(std::string("fonts: ") + TTF_GetError());
  FcInit();
  regular_ = findFont("sans");
  bold_ = findFont("sans:bold");
  if (regular_.empty()) throw AssetError("no regular system font (install fonts-dejavu-core)");
  if (bold_.empty()) bold_ = regular_;
}

Fonts::~Fonts() {
  for (auto& [key, font] : open_) TTF_CloseFont(font);
}

TTF_Font* Fonts::open(Font font, int pixels) {
  find();
  // A size that rounds to 0 is raised to 1 before it becomes the key.
  pixels = std::max(1, pixels);
  auto key = std::make_pair(font, pixels);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(file(font).c_str(), pixels);
  if (!f) throw AssetError("cannot open font " + file(font) + ": " + TTF_GetError());
  open_[key] = f;
  return f;
}

TextSize Fonts::measure(const std::string& text, Font font, float size, float scale) {
  const int pixels = static_cast<int>(std::lround(size * scale));
  TTF_Font* f = open(font, pixels);
  int w = 0, h = 0;
  // Empty text still has a line's height, with no width.
  if (text.empty()) {
    h = TTF_FontHeight(f);
  } else if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) {
    return {};
  }
  return {w / scale, h / scale};
}

SDL_Surface* Fonts::render(const std::string& text, Font font, float size, float scale) {
  if (text.empty()) return nullptr;
  TTF_Font* f = open(font, static_cast<int>(std::lround(size * scale)));
  return TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
}

}  // namespace engine::sdl
