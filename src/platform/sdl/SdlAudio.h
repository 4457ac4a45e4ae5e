#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;
typedef struct _Mix_Music Mix_Music;

namespace engine {
template <class Functions>
class LateLibrary;
}

namespace sdl {

struct MixerFunctions;

// Sound through SDL2_mixer: music streamed from its file on the music channel, effects on mixer
// channels 0..7, the special channel on 8. Without a sound device (a build machine, a session
// without sound) it says so once and plays nothing; the game goes on. The device is opened by
// Open, which the window calls once its first frame shows (opening one can take a tenth of a
// second); until then the music and the looping special sound asked for are kept and start
// with the device, and effects are not played late. The binary does not link SDL2_mixer: Open
// opens it (engine::LateLibrary), and without it the game plays no sound, as without a device.
class SdlAudio : public engine::AudioBackend {
 public:
  static constexpr int kSpecialChannel = kEffectChannels;

  static constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

  // `mixerLibrary` is SDL2_mixer's file (a test names one that is missing).
  explicit SdlAudio(std::string mixerLibrary = kMixerLibrary);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens SDL2_mixer and the sound device (once; later calls do nothing).
  void Open();
  bool deviceOpen() const { return mix_ != nullptr; }

  void PlayMusic(const std::filesystem::path& clip, bool loop, float volume) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  void PlayEffect(int channel, const std::filesystem::path& clip, float volume) override;
  void PlaySpecial(const std::filesystem::path& clip, bool loop, float volume) override;
  void StopSpecial() override;

 private:
  // The decoded clip, read once; null (logged once) when the file is missing or broken.
  Mix_Chunk* Chunk(const std::filesystem::path& clip);
  void Play(int channel, const std::filesystem::path& clip, int loops, float volume);
  void ReportOnce(const std::string& key, const std::string& line);

  // A sound asked for before the device was opened.
  struct Waiting {
    std::filesystem::path clip;
    bool loop = false;
    float volume = 1;
  };

  // Sounds are freed by the mixer they were made by.
  using MusicPtr = std::unique_ptr<Mix_Music, void (*)(Mix_Music*)>;
  using ChunkPtr = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

  std::string mixerLibrary_;
  // Opened by the first Open, whether the device then opens or not.
  std::unique_ptr<engine::LateLibrary<MixerFunctions>> mixer_;
  const MixerFunctions* mix_ = nullptr;  // set once the device is open
  std::optional<Waiting> musicWaiting_, specialWaiting_;
  MusicPtr music_{nullptr, nullptr};
  std::filesystem::path musicPath_;
  std::map<std::filesystem::path, ChunkPtr> chunks_;
  std::set<std::string> reported_;
};

}  // namespace sdl
