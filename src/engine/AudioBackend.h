#pragma once

#include <filesystem>

namespace engine {

// What a backend does with sound: one looping music channel, effect channels 0..7 and one
// special channel that can be stopped. Volumes are 0..1. The headless backend plays nothing.
class AudioBackend {
 public:
  static constexpr int kEffectChannels = 8;
  virtual ~AudioBackend() = default;
  virtual void PlayMusic(const std::filesystem::path& clip, bool loop, float volume) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void PlayEffect(int channel, const std::filesystem::path& clip, float volume) = 0;
  virtual void PlaySpecial(const std::filesystem::path& clip, bool loop, float volume) = 0;
  virtual void StopSpecial() = 0;
};

class SilentAudio : public AudioBackend {
 public:
  void PlayMusic(const std::filesystem::path&, bool, float) override {}
  void StopMusic() override {}
  void SetMusicVolume(float) override {}
  void PlayEffect(int, const std::filesystem::path&, float) override {}
  void PlaySpecial(const std::filesystem::path&, bool, float) override {}
  void StopSpecial() override {}
};

}  // namespace engine
