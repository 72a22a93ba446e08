// The game's addresses: store pages, developer pages, store identifiers and the walkthrough pages.
// Fixed at build time; change them here and nowhere else.
#pragma once

#include <array>
#include <string>

namespace shell::links {

inline constexpr const char* kGooglePlayPackageName = "com.quillmarsh.findthewayout";
inline constexpr const char* kIOSAddId = "6449210347";
inline constexpr const char* kGooglePlayLink =
    "https://play.google.com/store/apps/details?id=com.quillmarsh.findthewayout";
inline constexpr const char* kITunesLink = "https://apps.apple.com/app/id6449210347";
inline constexpr const char* kGooglePlayDevPage =
    "https://play.google.com/store/apps/developer?id=Quillmarsh+Games";
inline constexpr const char* kITunesDevPage =
    "https://apps.apple.com/developer/quillmarsh-games/id1689034512";

// One walkthrough page per level. A name under "assets/" is a page shipped with the game and
// opens as a file:// address; anything else is opened as it stands (an https:// page, say).
inline const std::array<std::string, 10> kWalkthroughPages = {
    "assets/walkthrough/level1.html", "assets/walkthrough/level2.html",
    "assets/walkthrough/level3.html", "assets/walkthrough/level4.html",
    "assets/walkthrough/level5.html", "assets/walkthrough/level6.html",
    "assets/walkthrough/level7.html", "assets/walkthrough/level8.html",
    "assets/walkthrough/level9.html", "assets/walkthrough/level10.html",
};

}  // namespace shell::links
