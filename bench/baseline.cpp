// The physical floor the game is measured against: initialise SDL, decode and upload the given
// pictures one after another in a plain loop, draw them once, and mark the frame.
// Usage: bench_baseline (--headless | --window) WIDTH HEIGHT PICTURE...
// Prints "bench MS start" before the first picture and "bench MS frame" once the frame is drawn,
// MS on the monotonic clock, like the game's --bench marks.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

double now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s (--headless | --window) WIDTH HEIGHT PICTURE...\n", argv[0]);
    return 2;
  }
  const bool window = std::strcmp(argv[1], "--window") == 0;
  const int w = std::stoi(argv[2]), h = std::stoi(argv[3]);
  if (!window) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(window ? SDL_INIT_VIDEO : 0) != 0) return 1;
  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
  SDL_Window* win = nullptr;
  SDL_Surface* canvas = nullptr;
  SDL_Renderer* r = nullptr;
  if (window) {
    win = SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    r = win ? SDL_CreateRenderer(win, -1, 0) : nullptr;
  } else {
    canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    r = canvas ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
  }
  if (!r) return 1;
  std::fprintf(stderr, "bench %.3f start\n", now());
  std::vector<SDL_Texture*> textures;
  for (int i = 4; i < argc; ++i) {
    SDL_Surface* s = IMG_Load(argv[i]);
    if (!s) return 1;
    textures.push_back(SDL_CreateTextureFromSurface(r, s));
    SDL_FreeSurface(s);
  }
  SDL_RenderClear(r);
  for (auto* t : textures) SDL_RenderCopy(r, t, nullptr, nullptr);
  SDL_RenderPresent(r);
  std::fprintf(stderr, "bench %.3f frame\n", now());
  std::fflush(stderr);
  for (auto* t : textures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  if (canvas) SDL_FreeSurface(canvas);
  if (win) SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}
