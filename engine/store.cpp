/*
 * Keeps each record as one JSON file and treats whatever it reads back as possibly damaged.
 * Loading checks the size, then hands the text to the parser, which also limits nesting; a record
 * counts as found only after passing both. Saving builds the whole text first, then goes through
 * write, flush, close and rename in that order, so the old file is replaced only by a complete
 * one.
 */
#include "engine/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// One write may take fewer bytes than asked, so the loop resumes at the first byte not yet
// written.
bool writeAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The rename is an entry in the folder, so the folder needs its own flush to outlast a power cut.
// Failures are ignored, as the new file is already in place.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Store::Loaded Store::load(const std::string& name) const {
  Loaded out;
  const auto path = folder_ / name;
  std::error_code ec;
  // A temporary file left by a save that never finished holds nothing of use.
  std::filesystem::remove(folder_ / (name + ".tmp"), ec);
  if (!std::filesystem::exists(path, ec)) return out;
  const auto size = std::filesystem::file_size(path, ec);
  // Assumed from here on, so that every early return below reports a file that exists but can't be
  // used.
  out.found = Found::Unusable;
  // A huge file is not even read: it would stall start-up.
  if (ec || size > kMaxFileBytes) return out;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) return out;
  return parse(text.str());
}

Store::Loaded Store::parse(const std::string& text) {
  Loaded out;
  out.found = Found::Unusable;
  if (text.size() > kMaxFileBytes) return out;
  bool tooDeep = false;
  // Returning false only makes the parser drop values, not fail, so the flag records that the
  // result is incomplete.
  auto limit = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > kMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  try {
    out.record = nlohmann::json::parse(text, limit);
  } catch (const nlohmann::json::exception&) {
    return out;
  }
  if (!tooDeep) out.found = Found::Record;
  return out;
}

bool Store::save(const std::string& name, const nlohmann::json& record,
                 std::string* problem) const {
  auto fail = [problem](std::string why) {
    if (problem) *problem = std::move(why);
    return false;
  };
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const auto path = folder_ / name;
  const auto temp = folder_ / (name + ".tmp");
  std::string text;
  // Dumping throws on strings that aren't valid UTF-8; at this point no file has been touched.
  try {
    text = record.dump(2);
  } catch (const nlohmann::json::exception& e) {
    return fail(std::string("the record cannot be written as JSON: ") + e.what());
  }
  text += '\n';
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(std::strerror(errno));
  const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
  // Saved now, because closing may overwrite errno.
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  const int closeError = errno;
  if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = !written ? writeError : !closed ? closeError : errno;
    ::unlink(temp.c_str());
    return fail(std::strerror(error));
  }
  syncFolder(folder_);
  return true;
}

// Copies rather than moves, so the original stays in place; an earlier .bad is replaced.
void Store::setAside(const std::string& name) const {
  std::error_code ec;
  std::filesystem::copy_file(folder_ / name, folder_ / (name + ".bad"),
                             std::filesystem::copy_options::overwrite_existing, ec);
}

}  // namespace engine
