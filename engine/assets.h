// Assets: where picture and sound files are found, and the error that names a missing one.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A picture or sound that is missing or cannot be decoded; the message names the file.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Assets {
 public:
  // `folder` is the baked assets folder: the game's "assets/X" is read from folder/X. `dense`
  // takes the "@2x" variants, `veryDense` the "@3x" ones where they were baked.
  Assets(std::filesystem::path folder, bool dense, bool veryDense = false)
      : folder_(std::move(folder)), dense_(dense), veryDense_(veryDense) {}

  const std::filesystem::path& folder() const { return folder_; }
  // Where the game's file name `file` ("assets/...") lies on disk, whether or not it exists.
  std::filesystem::path locate(const std::string& file) const;
  // The file to read for a picture asked for as `file`: its "@3x" variant on a very dense screen,
  // its "@2x" one on a dense screen, each when it exists, the plain one otherwise. Throws
  // AssetError when neither exists.
  std::string picturePath(const std::string& file) const;
  // The same file, or "" when neither exists.
  std::string findPicture(const std::string& file) const;
  // The game's names of the pictures in a folder ("assets/level1/"), whichever variant the
  // screen takes, in name order; none when there is no such folder.
  std::vector<std::string> picturesIn(const std::string& folder) const;
  // The file to read for any other asset. Throws AssetError when it does not exist.
  std::string path(const std::string& file) const;
  static std::string suffixed(const std::string& file, const std::string& suffix);

  // Checking mode (--check-assets): problems are recorded here instead of thrown.
  std::vector<std::string>* problems = nullptr;
  // Reports a problem: recorded in checking mode, thrown otherwise.
  void fail(const std::string& problem) const;

 private:
  std::filesystem::path folder_;
  bool dense_, veryDense_;
};

}  // namespace engine
