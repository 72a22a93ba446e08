// Sound: the background music and the touch sound, on two reserved channels, obeying soundOn.
#pragma once

#include "engine/audio.h"
#include "engine/engine.h"
#include "shell/gamesettings.h"

namespace shell {

class Sfx {
 public:
  // The game's channels 1 and 2 are the mixer's 0 and 1.
  static constexpr int kMusicChannel = 0, kTouchChannel = 1;
  static constexpr float kMusicVolume = 0.2f, kTouchVolume = 0.7f;

  Sfx(engine::Engine& engine, const GameSettings& settings)
      : engine_(engine), settings_(settings) {}

  // Loads both sounds whole, once, for the life of the app; throws AssetError naming a missing one.
  void load();
  // Reserves the two channels and sets their volumes; calling it again changes nothing.
  void init();
  // Starts the music looping for ever; false (and nothing) when sound is off.
  bool playBackgroundMusic();
  // Plays the touch sound once; false (and nothing) when sound is off.
  bool playTouchSound();
  void stopBackgroundMusic();
  // The window out of sight: the music waits, and goes on when it is back (only with sound on).
  // Nothing is traced: the music was neither started nor stopped.
  void windowHidden(bool hidden);

 private:
  engine::Engine& engine_;
  const GameSettings& settings_;
  engine::Audio::Sound music_ = -1, touch_ = -1;
};

}  // namespace shell
