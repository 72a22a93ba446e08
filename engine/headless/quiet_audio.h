// Audio for the headless runner: nothing is ever heard, so nothing is decoded. A sound file is
// still checked when it is loaded (its Ogg Vorbis headers and its length), so a missing or
// plainly broken file fails a script as it would fail a window; a body that is damaged further
// in is left to --check-assets, which decodes every sound whole.
#pragma once

#include <map>
#include <string>

#include "engine/audio.h"

namespace engine::headless {

class QuietAudio : public Audio {
 public:
  // Throws AssetError naming a file that is missing, not Ogg Vorbis, or holds no samples.
  Sound load(const std::string& file) override;
  void reserveChannels(int) override {}
  void setVolume(int, float) override {}
  void play(Sound, int, bool) override {}
  void stop(int) override {}

 private:
  std::map<std::string, Sound> loaded_;
};

// The problem with a sound file's headers and length, or "" when it is sound.
std::string checkSoundFile(const std::string& file);

}  // namespace engine::headless
