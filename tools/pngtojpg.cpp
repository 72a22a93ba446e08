// pngtojpg IN.png OUT.jpg [QUALITY]: re-encodes a baked picture as JPEG for opaque backgrounds.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: %s IN.png OUT.jpg [QUALITY]\n", argv[0]);
    return 1;
  }
  const char* in = argv[1];
  const char* out = argv[2];
  int quality = argc == 4 ? std::atoi(argv[3]) : 90;
  if (quality < 1 || quality > 100) {
    std::fprintf(stderr, "pngtojpg: quality must be 1..100, got '%s'\n", argv[3]);
    return 1;
  }

  // Only the image codecs are needed, so no video subsystem (works headless).
  if (SDL_Init(0) != 0) {
    std::fprintf(stderr, "pngtojpg: SDL_Init failed: %s\n", SDL_GetError());
    return 1;
  }
  int rc = 1;
  if (SDL_Surface* src = IMG_Load(in)) {
    // A plain copy into RGB24 drops alpha but keeps each pixel's own colour, so no dark fringes.
    if (SDL_Surface* rgb = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGB24, 0)) {
      if (IMG_SaveJPG(rgb, out, quality) == 0)
        rc = 0;
      else
        std::fprintf(stderr, "pngtojpg: cannot write %s: %s\n", out, IMG_GetError());
      SDL_FreeSurface(rgb);
    } else {
      std::fprintf(stderr, "pngtojpg: cannot convert %s: %s\n", in, SDL_GetError());
    }
    SDL_FreeSurface(src);
  } else {
    std::fprintf(stderr, "pngtojpg: cannot read %s: %s\n", in, IMG_GetError());
  }
  SDL_Quit();
  return rc;
}
