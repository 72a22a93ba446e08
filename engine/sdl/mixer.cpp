#include "engine/sdl/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/assets.h"

namespace engine::sdl {

namespace {

constexpr int kChannels = 8;

bool openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

Mixer::Mixer(bool silent) {
  if (!silent) open_ = openDevice();
  if (!open_) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    open_ = openDevice();
  }
  if (open_) Mix_AllocateChannels(kChannels);
}

Mixer::~Mixer() {
  if (open_) Mix_HaltChannel(-1);
  for (auto* c : chunks_) Mix_FreeChunk(c);
  if (open_) Mix_CloseAudio();
}

Audio::Sound Mixer::load(const std::string& file) {
  if (auto it = loaded_.find(file); it != loaded_.end()) return it->second;
  const Sound sound = static_cast<Sound>(chunks_.size());
  if (!open_) {
    // No driver at all, not even the dummy one: the file must still be there.
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) throw AssetError("missing sound file " + file);
    SDL_RWclose(rw);
    chunks_.push_back(nullptr);
  } else {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) throw AssetError("cannot load sound file " + file + ": " + Mix_GetError());
    chunks_.push_back(chunk);
  }
  loaded_[file] = sound;
  return sound;
}

void Mixer::reserveChannels(int count) {
  if (open_) Mix_ReserveChannels(count);
}

void Mixer::setVolume(int channel, float volume) {
  if (open_) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void Mixer::play(Sound sound, int channel, bool loopForever) {
  if (!open_ || sound < 0 || sound >= static_cast<Sound>(chunks_.size()) || !chunks_[sound]) return;
  Mix_PlayChannel(channel, chunks_[sound], loopForever ? -1 : 0);
}

void Mixer::stop(int channel) {
  if (open_) Mix_HaltChannel(channel);
}

}  // namespace engine::sdl
