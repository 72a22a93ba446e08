// The JSON table store: records saved as JSON files under a name in the app's documents folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

class Store {
 public:
  // Files larger than this are not read: nothing the game writes comes near it.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;
  // Deeper JSON is refused on load, as copying or writing it back would recurse that deep.
  static constexpr int kMaxDepth = 64;

  explicit Store(std::filesystem::path folder) : folder_(std::move(folder)) {}
  const std::filesystem::path& folder() const { return folder_; }

  enum class Found { Record, Nothing, Unusable };
  struct Loaded {
    Found found = Found::Nothing;
    nlohmann::json record;  // for Record: the JSON value as stored (any type)
  };
  Loaded load(const std::string& name) const;
  // What a stored text holds: a JSON value within the limits, or why it cannot be used.
  static Loaded parse(const std::string& text);

  // Writes the whole record at once: a temporary file beside it, flushed to disk, renamed over
  // the old one, so that a crash leaves either the old record or the new one. A failed save
  // leaves the old file as it was, answers false and puts the reason in `problem` when given.
  bool save(const std::string& name, const nlohmann::json& record,
            std::string* problem = nullptr) const;

  // Keeps an unusable file as NAME.bad before it is written over.
  void setAside(const std::string& name) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
