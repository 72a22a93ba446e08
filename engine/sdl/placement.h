// Where the window stood: its size, position and full-screen state, kept in a file of its own
// beside the settings ("window.json") and restored at the next launch when it still fits.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdl {

struct Placement {
  int x = 0, y = 0, width = 0, height = 0;  // the window's frame when not full screen
  bool fullScreen = false;
  bool operator==(const Placement&) const = default;
};

inline constexpr const char* kPlacementFile = "window.json";
// Smaller than the content area, nothing could be read.
inline constexpr int kMinimumWidth = 480, kMinimumHeight = 320;

// The placement kept in `file`; none when there is no file, or (with why in `note`) when it
// cannot be read.
std::optional<Placement> readPlacement(const std::filesystem::path& file, std::string& note);
// Writes it whole (a temporary file renamed into place); false with why in `note` on failure.
bool writePlacement(const std::filesystem::path& file, const Placement& placement,
                    std::string& note);

// Where a window opens: the remembered frame when it lies whole on one of `displays`, its size
// alone (centred) when it fits on one, the launch size otherwise; `screenGiven` (--screen) keeps
// the launch size, as the player asked. Full screen comes back as it was.
struct Opening {
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  int width, height;
  bool fullScreen = false;
};
Opening choosePlacement(const std::optional<Placement>& remembered,
                        const std::vector<SDL_Rect>& displays, int launchWidth, int launchHeight,
                        bool screenGiven);
// The usable area of every display.
std::vector<SDL_Rect> displayAreas();

// The window's own dressing: the icon from our art (quietly none if it cannot be read) and the
// smallest size.
void dressWindow(SDL_Window* window, const std::filesystem::path& iconFile);

}  // namespace engine::sdl
