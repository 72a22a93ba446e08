// Audio on SDL_mixer. Without a usable audio device it falls back to SDL's dummy driver, so the
// game plays silent but still loads and checks its sounds. Opening the device and decoding take
// a while, so every request goes, in order, to a thread of the mixer's own: the game never waits.
#pragma once

#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio.h"
#include "engine/sdl/workers.h"

namespace engine::sdl {

class Mixer : public Audio {
 public:
  // `silent` asks for the dummy driver from the start (headless).
  explicit Mixer(bool silent);
  ~Mixer() override;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Waits for the sound to be decoded; throws AssetError naming a file that fails.
  Sound load(const std::string& file) override;
  Sound loadInBackground(const std::string& file) override;
  std::string takeProblem() override;
  void finishLoading() override;
  void reserveChannels(int count) override;
  void setVolume(int channel, float volume) override;
  void play(Sound sound, int channel, bool loopForever) override;
  void stop(int channel) override;
  void pause(int channel) override;
  void resume(int channel) override;

 private:
  // On the mixer's thread: decodes a file into its slot, recording a problem.
  void decode(Sound sound, const std::string& file);

  std::mutex mutex_;
  std::condition_variable decoded_;
  std::map<std::string, Sound> loaded_;  // a file is decoded once, however often it is asked for
  std::vector<std::string> problems_;    // by sound, "" when it loaded
  std::string problem_;                  // the first problem not yet taken
  // Only the mixer's thread touches these.
  bool open_ = false;
  std::vector<Mix_Chunk*> chunks_;
  Workers thread_{1};  // last, so that it stops before the rest goes
};

}  // namespace engine::sdl
