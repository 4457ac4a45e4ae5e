#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/AudioBackend.h"
#include "platform/sdl/SdlPtr.h"

namespace sdl {

// Sound through SDL2_mixer: music streamed from its file on the music channel, effects on mixer
// channels 0..7, the special channel on 8. Without a sound device (a build machine, a session
// without sound) it says so once and plays nothing; the game goes on. The device is opened by
// Open, which the window calls once its first frame shows (opening one can take a tenth of a
// second); until then the music and the looping special sound asked for are kept and start
// with the device, and effects are not played late.
class SdlAudio : public engine::AudioBackend {
 public:
  static constexpr int kSpecialChannel = kEffectChannels;

  SdlAudio() = default;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the sound device (once; later calls do nothing).
  void Open();
  bool deviceOpen() const { return open_; }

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

  bool tried_ = false;
  bool open_ = false;
  std::optional<Waiting> musicWaiting_, specialWaiting_;
  SdlPtr<Mix_Music> music_;
  std::filesystem::path musicPath_;
  std::map<std::filesystem::path, SdlPtr<Mix_Chunk>> chunks_;
  std::set<std::string> reported_;
};

}  // namespace sdl
