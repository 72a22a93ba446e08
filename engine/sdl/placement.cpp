/*
 * Turns a saved JSON frame into the position and size a window opens with, and saves the frame
 * again later. Reading rejects malformed values before choosePlacement compares the frame with the
 * rectangles from displayAreas. That choice makes no SDL calls and depends on its arguments alone.
 */
#include "engine/sdl/placement.h"

#include <SDL_image.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace engine::sdl {

std::optional<Placement> readPlacement(const std::filesystem::path& file, std::string& note) {
  std::error_code ec;
  // Leaves note untouched, so a first launch is not reported as a problem.
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  std::ifstream in(file);
  // With exceptions off, bad or empty text yields a discarded value, which fails the is_object
  // test below.
  const auto j = nlohmann::json::parse(in, nullptr, false);
  // The const operator[] needs an existing key, so contains must come first. A float such as 640.0
  // is refused.
  auto whole = [&j](const char* key) {
    return j.is_object() && j.contains(key) && j[key].is_number_integer();
  };
  if (!whole("x") || !whole("y") || !whole("width") || !whole("height") ||
      !j.contains("fullScreen") || !j["fullScreen"].is_boolean()) {
    note = file.string() + " cannot be read (it wants x, y, width, height and fullScreen)";
    return std::nullopt;
  }
  Placement p{j["x"].get<int>(), j["y"].get<int>(), j["width"].get<int>(), j["height"].get<int>(),
              j["fullScreen"].get<bool>()};
  if (p.width < kMinimumWidth || p.height < kMinimumHeight || p.width > 16384 || p.height > 16384) {
    note = file.string() + " holds a size no window can have";
    return std::nullopt;
  }
  return p;
}

bool writePlacement(const std::filesystem::path& file, const Placement& p, std::string& note) {
  const nlohmann::json j = {{"x", p.x},
                            {"y", p.y},
                            {"width", p.width},
                            {"height", p.height},
                            {"fullScreen", p.fullScreen}};
  const auto temporary = std::filesystem::path(file.string() + ".tmp");
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << j.dump() << "\n";
    // Flushing exposes a write error before the rename can replace the old file; the block's end
    // then closes the stream.
    if (!out.flush()) {
      note = "cannot write " + temporary.string();
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, file, ec);
  if (ec) note = "cannot write " + file.string() + ": " + ec.message();
  return !ec;
}

Opening choosePlacement(const std::optional<Placement>& remembered,
                        const std::vector<SDL_Rect>& displays, int launchWidth, int launchHeight,
                        bool screenGiven) {
  Opening o{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, launchWidth, launchHeight, false};
  if (!remembered) return o;
  const Placement& p = *remembered;
  o.fullScreen = p.fullScreen;
  bool frameFits = false, sizeFits = false;
  for (const auto& d : displays) {
    sizeFits = sizeFits || (p.width <= d.w && p.height <= d.h);
    // On a 1920-wide display at 0, x 1500 with width 800 ends at 2300: the frame fails, but the
    // size still fits and opens centred.
    frameFits = frameFits || (p.x >= d.x && p.y >= d.y && p.x + p.width <= d.x + d.w &&
                              p.y + p.height <= d.y + d.h);
  }
  if (frameFits) {
    o.x = p.x;
    o.y = p.y;
  }
  if (!screenGiven && sizeFits) {
    o.width = p.width;
    o.height = p.height;
  }
  return o;
}

std::vector<SDL_Rect> displayAreas() {
  std::vector<SDL_Rect> areas;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    // Full bounds stand in when the usable ones fail; a display failing both is skipped.
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0)
      areas.push_back(r);
  }
  return areas;
}

void dressWindow(SDL_Window* window, const std::filesystem::path& iconFile) {
  SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
  if (SDL_Surface* icon = IMG_Load(iconFile.c_str())) {
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can go.
    SDL_FreeSurface(icon);
  }
}

}  // namespace engine::sdl
