// The headless runner checks a sound file's headers and length without decoding it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets.h"
#include "engine/headless/quiet_audio.h"

namespace fs = std::filesystem;
using engine::headless::checkSoundFile;

namespace {

const fs::path kAudio = fs::path(QUILLMARSH_TEST_ASSETS) / "audio";

// A copy of the touch sound cut to `keep` bytes, with 64 bytes smashed from `smashFrom` when given.
std::string damaged(const std::string& name, std::size_t keep, std::size_t smashFrom = 0) {
  std::ifstream in(kAudio / "touch.ogg", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  bytes.resize(std::min(keep, bytes.size()));
  for (std::size_t i = smashFrom; smashFrom && i < bytes.size() && i < smashFrom + 64; ++i)
    bytes[i] = 'x';
  const fs::path out = fs::temp_directory_path() / ("qm-sound-" + name + ".ogg");
  std::ofstream(out, std::ios::binary) << bytes;
  return out.string();
}

}  // namespace

TEST(SoundCheck, HeadersAndLength) {
  struct Case {
    std::string file;
    std::string problemStart;  // "" when the file is sound
  };
  const Case cases[] = {
      {(kAudio / "touch.ogg").string(), ""},
      {(kAudio / "music.ogg").string(), ""},
      {(kAudio / "nothing-here.ogg").string(), "missing sound file"},
      {damaged("empty", 0), "cannot load sound file"},
      {damaged("headers-cut", 40), "cannot load sound file"},
      // The identification header is smashed: not Vorbis any more.
      {damaged("smashed", 1u << 20, 28), "cannot load sound file"},
  };
  for (const auto& c : cases) {
    const std::string problem = checkSoundFile(c.file);
    if (c.problemStart.empty()) {
      EXPECT_EQ(problem, "") << c.file;
    } else {
      EXPECT_EQ(problem.rfind(c.problemStart, 0), 0u) << c.file << ": " << problem;
      EXPECT_NE(problem.find(c.file), std::string::npos) << problem;
    }
  }
}

TEST(SoundCheck, QuietAudioThrowsNamingTheFileAndLoadsAFileOnce) {
  engine::headless::QuietAudio audio;
  const std::string touch = (kAudio / "touch.ogg").string();
  const auto first = audio.load(touch);
  EXPECT_EQ(audio.load(touch), first);
  EXPECT_NE(audio.load((kAudio / "music.ogg").string()), first);
  EXPECT_THROW(audio.load((kAudio / "nothing-here.ogg").string()), engine::AssetError);
}
