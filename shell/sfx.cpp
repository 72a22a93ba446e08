#include "shell/sfx.h"

namespace shell {

// This build always ships Ogg Vorbis: SDL_mixer has no AAC decoder, whatever the platform.
void Sfx::load() {
  // Decoded while the menu comes up; the music starts as soon as it is ready.
  music_ = engine_.loadSound("assets/audio/music.ogg");
  touch_ = engine_.loadSound("assets/audio/touch.ogg");
}

void Sfx::init() {
  engine_.audio.reserveChannels(2);
  engine_.audio.setVolume(kMusicChannel, kMusicVolume);
  engine_.audio.setVolume(kTouchChannel, kTouchVolume);
}

bool Sfx::playBackgroundMusic() {
  if (!settings_.soundOn) return false;
  engine_.trace.line("music play");
  // Asked for on every menu show; music already playing goes on without a jump.
  engine_.audio.play(music_, kMusicChannel, true);
  return true;
}

bool Sfx::playTouchSound() {
  if (!settings_.soundOn) return false;
  engine_.trace.line("sound touch");
  engine_.audio.play(touch_, kTouchChannel, false);
  return true;
}

void Sfx::windowHidden(bool hidden) {
  if (hidden)
    engine_.audio.pause(kMusicChannel);
  else if (settings_.soundOn)
    engine_.audio.resume(kMusicChannel);
}

void Sfx::stopBackgroundMusic() {
  engine_.trace.line("music stop");
  engine_.audio.stop(kMusicChannel);
}

}  // namespace shell
