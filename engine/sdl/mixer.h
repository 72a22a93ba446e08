// Audio on SDL_mixer. Without a usable audio device it falls back to SDL's dummy driver, so the
// game plays silent but still loads and checks its sounds.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace engine::sdl {

class Mixer : public Audio {
 public:
  // `silent` asks for the dummy driver from the start (headless).
  explicit Mixer(bool silent);
  ~Mixer() override;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  Sound load(const std::string& file) override;
  void reserveChannels(int count) override;
  void setVolume(int channel, float volume) override;
  void play(Sound sound, int channel, bool loopForever) override;
  void stop(int channel) override;

 private:
  bool open_ = false;
  std::vector<Mix_Chunk*> chunks_;
  std::map<std::string, Sound> loaded_;  // a file is decoded once, however often it is asked for
};

}  // namespace engine::sdl
