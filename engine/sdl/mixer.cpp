/*
 * Posts the SDL_mixer work to one worker thread, so callers return without waiting for the device.
 * loadInBackground hands out a sound number under the lock and queues decode, which stores the
 * chunk, records the result and wakes whoever waits in load or finishLoading. The results are
 * shared under mutex_, while chunks_ and open_ are used on the worker alone and need no lock.
 */
#include "engine/sdl/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets.h"

namespace engine::sdl {

namespace {

constexpr int kChannels = 8;

bool openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  // Shutting the subsystem down lets a second attempt start afresh with another driver.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

Mixer::Mixer(bool silent) {
  thread_.post([this, silent] {
    if (!silent) open_ = openDevice();
    if (!open_) {
      // The hint is read when the audio subsystem starts, so it must come before openDevice.
      SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
      open_ = openDevice();
    }
    if (open_) Mix_AllocateChannels(kChannels);
  });
}

Mixer::~Mixer() {
  thread_.post([this] {
    // Channels stop first, so that none is still playing a chunk being freed.
    if (open_) Mix_HaltChannel(-1);
    for (auto* c : chunks_) Mix_FreeChunk(c);
    chunks_.clear();
    if (open_) Mix_CloseAudio();
  });
}

void Mixer::decode(Sound sound, const std::string& file) {
  std::string problem;
  Mix_Chunk* chunk = nullptr;
  if (!open_) {
    // No driver at all, not even the dummy one: the file must still be there.
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw)
      problem = "missing sound file " + file;
    else
      SDL_RWclose(rw);
  } else {
    chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) problem = "cannot load sound file " + file + ": " + Mix_GetError();
  }
  // Sound 2 arriving when there are two slots grows the list to three.
  if (chunks_.size() <= static_cast<std::size_t>(sound)) chunks_.resize(sound + 1, nullptr);
  chunks_[sound] = chunk;
  {
    // The lock is taken after the slow decode, so callers are not held up by it.
    std::lock_guard lock(mutex_);
    problems_[sound] = problem;
    if (!problem.empty() && problem_.empty()) problem_ = problem;
  }
  decoded_.notify_all();
}

Audio::Sound Mixer::loadInBackground(const std::string& file) {
  std::lock_guard lock(mutex_);
  if (auto it = loaded_.find(file); it != loaded_.end()) return it->second;
  const Sound sound = static_cast<Sound>(problems_.size());
  // This exact text marks a sound as pending until decode replaces it; both waits compare against
  // it.
  problems_.push_back("decoding");
  loaded_[file] = sound;
  // Posting under the lock keeps the queue in the order of the sound numbers.
  thread_.post([this, sound, file] { decode(sound, file); });
  return sound;
}

Audio::Sound Mixer::load(const std::string& file) {
  const Sound sound = loadInBackground(file);
  std::unique_lock lock(mutex_);
  decoded_.wait(lock, [&] { return problems_[sound] != "decoding"; });
  if (!problems_[sound].empty()) {
    // A failure thrown here is not reported again by takeProblem, but the sound's own entry stays,
    // so loading the file again throws again.
    if (problem_ == problems_[sound]) problem_.clear();
    throw AssetError(problems_[sound]);
  }
  return sound;
}

void Mixer::finishLoading() {
  std::unique_lock lock(mutex_);
  // Failures do not throw here; they stay for takeProblem.
  decoded_.wait(lock, [&] {
    return std::find(problems_.begin(), problems_.end(), "decoding") == problems_.end();
  });
}

std::string Mixer::takeProblem() {
  std::lock_guard lock(mutex_);
  return std::exchange(problem_, std::string());
}

void Mixer::reserveChannels(int count) {
  thread_.post([this, count] {
    if (open_) Mix_ReserveChannels(count);
  });
}

void Mixer::setVolume(int channel, float volume) {
  thread_.post([this, channel, volume] {
    if (open_)
      Mix_Volume(channel,
                 static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
  });
}

// Asked for before its sound is decoded, a play starts as soon as it is: requests run in order.
void Mixer::play(Sound sound, int channel, bool loopForever) {
  thread_.post([this, sound, channel, loopForever] {
    // A sound that failed to decode has a null slot and is skipped silently.
    if (!open_ || sound < 0 || sound >= static_cast<Sound>(chunks_.size()) || !chunks_[sound])
      return;
    // A loop asked for again while it plays goes on where it is.
    if (loopForever && Mix_Playing(channel) && Mix_GetChunk(channel) == chunks_[sound]) return;
    Mix_PlayChannel(channel, chunks_[sound], loopForever ? -1 : 0);
  });
}

void Mixer::pause(int channel) {
  thread_.post([this, channel] {
    if (open_) Mix_Pause(channel);
  });
}

void Mixer::resume(int channel) {
  thread_.post([this, channel] {
    if (open_) Mix_Resume(channel);
  });
}

void Mixer::stop(int channel) {
  thread_.post([this, channel] {
    if (open_) Mix_HaltChannel(channel);
  });
}

}  // namespace engine::sdl
