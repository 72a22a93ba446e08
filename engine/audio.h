// Audio: sounds loaded whole, played on numbered channels (counting from 0).
#pragma once

#include <string>

namespace engine {

class Audio {
 public:
  using Sound = int;
  virtual ~Audio() = default;
  // Loads a whole sound file; throws AssetError naming the file when it is missing or broken.
  virtual Sound load(const std::string& file) = 0;
  // Loads a whole sound file on a worker thread; playing it before it is ready starts it as soon
  // as it is. A file that fails is reported by takeProblem.
  virtual Sound loadInBackground(const std::string& file) { return load(file); }
  // The first problem of a background load since the last call, or "".
  virtual std::string takeProblem() { return ""; }
  // Waits until every background load has finished.
  virtual void finishLoading() {}
  // Keeps channels 0 .. count - 1 for explicit use only.
  virtual void reserveChannels(int count) = 0;
  virtual void setVolume(int channel, float volume) = 0;  // 0 to 1
  // A sound looping for ever that is asked for again on its channel goes on undisturbed.
  virtual void play(Sound sound, int channel, bool loopForever) = 0;
  virtual void stop(int channel) = 0;
  // Holds a channel where it is, and lets it go on from there; nothing on a channel not playing.
  virtual void pause(int channel) { (void)channel; }
  virtual void resume(int channel) { (void)channel; }
};

}  // namespace engine
