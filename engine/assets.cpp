/*
 * Turns the game's file names into paths under the baked folder. Picture lookups try the denser
 * variants before the plain file, while other assets have just the one path. A missing file ends
 * in fail, which either throws or, when a problem list is set, records it and returns, so callers
 * then still get a path to a file that is not there.
 */
#include "engine/assets.h"

#include <algorithm>

namespace engine {

std::string Assets::suffixed(const std::string& file, const std::string& suffix) {
  const auto dot = file.find_last_of('.');
  const auto slash = file.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + suffix;
  return file.substr(0, dot) + suffix + file.substr(dot);
}

std::filesystem::path Assets::locate(const std::string& file) const {
  constexpr std::string_view prefix = "assets/";
  if (file.starts_with(prefix)) return folder_ / file.substr(prefix.size());
  return folder_ / file;
}

std::string Assets::picturePath(const std::string& file) const {
  if (std::string found = findPicture(file); !found.empty()) return found;
  return path(file);
}

std::string Assets::findPicture(const std::string& file) const {
  // The densest comes first. A very dense screen falls back to "@2x" only if `dense_` is set too.
  for (const auto& [wanted, suffix] : {std::pair{veryDense_, "@3x"}, std::pair{dense_, "@2x"}}) {
    if (!wanted) continue;
    auto big = locate(suffixed(file, suffix));
    if (std::filesystem::is_regular_file(big)) return big.string();
  }
  auto plain = locate(file);
  return std::filesystem::is_regular_file(plain) ? plain.string() : "";
}

std::vector<std::string> Assets::picturesIn(const std::string& folder) const {
  std::vector<std::string> files;
  std::error_code error;
  const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
  // With the error code passed in, a folder that cannot be opened gives an empty loop instead of
  // an exception.
  for (const auto& entry : std::filesystem::directory_iterator(locate(folder), error)) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".png" && ext != ".jpg")) continue;
    // A "@2x" or "@3x" file is a variant of its plain name.
    auto at = name.rfind("@2x.");
    if (at == std::string::npos) at = name.rfind("@3x.");
    files.push_back(prefix +
                    (at == std::string::npos ? name : name.substr(0, at) + name.substr(at + 3)));
  }
  // unique removes only neighbouring duplicates, so the names must be sorted first.
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

std::string Assets::path(const std::string& file) const {
  auto p = locate(file);
  if (!std::filesystem::is_regular_file(p))
    fail("missing file " + file + " (looked for " + p.string() + ")");
  return p.string();
}

void Assets::fail(const std::string& problem) const {
  if (!problems) throw AssetError(problem);
  if (std::find(problems->begin(), problems->end(), problem) == problems->end())
    problems->push_back(problem);
}

}  // namespace engine
