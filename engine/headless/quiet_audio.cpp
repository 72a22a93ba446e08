#include "engine/headless/quiet_audio.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <filesystem>

#include "engine/assets.h"

namespace engine::headless {

std::string checkSoundFile(const std::string& file) {
  if (!std::filesystem::is_regular_file(file)) return "missing sound file " + file;
  OggVorbis_File vf;
  // ov_fopen reads the three Vorbis headers and, the file being seekable, finds its last page to
  // learn the length: the audio packets between are never decoded.
  if (ov_fopen(file.c_str(), &vf) != 0)
    return "cannot load sound file " + file + ": not Ogg Vorbis";
  const ogg_int64_t samples = ov_pcm_total(&vf, -1);
  const vorbis_info* info = ov_info(&vf, -1);
  std::string problem;
  if (samples <= 0 || !info || info->channels < 1 || info->rate < 1)
    problem = "cannot load sound file " + file + ": no samples";
  ov_clear(&vf);
  return problem;
}

Audio::Sound QuietAudio::load(const std::string& file) {
  if (auto it = loaded_.find(file); it != loaded_.end()) return it->second;
  if (std::string problem = checkSoundFile(file); !problem.empty()) throw AssetError(problem);
  const Sound sound = static_cast<Sound>(loaded_.size());
  loaded_[file] = sound;
  return sound;
}

}  // namespace engine::headless
