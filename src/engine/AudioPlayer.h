#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioBackend.h"

namespace engine {

class Resources;

// Plays clips by resource name through the backend and remembers what was played, so the
// scenario runner can report it. A missing clip is logged once (by Resources) and skipped.
class AudioPlayer {
 public:
  AudioPlayer(AudioBackend& backend, Resources& resources);

  void PlayMusic(std::string_view clip, bool loop = true, float volume = 1);
  void StopMusic();
  void SetMusicVolume(float volume);
  // Effects rotate through the eight channels so up to eight overlap.
  void PlayEffect(std::string_view clip, float volume = 1);
  // An effect on the given channel (0..7), for a caller that keeps its own rotation.
  void PlayEffectOn(int channel, std::string_view clip, float volume = 1);
  void PlaySpecial(std::string_view clip, bool loop = false, float volume = 1);
  void StopSpecial();

  const std::string& music() const { return music_; }  // "" when no music plays
  const std::string& special() const { return special_; }
  // Every effect and special clip started since the last TakePlayed.
  std::vector<std::string> TakePlayed();

 private:
  AudioBackend& backend_;
  Resources& resources_;
  int nextChannel_ = 0;
  std::string music_;
  std::string special_;
  static constexpr size_t kRemembered = 256;
  void Remember(std::string_view clip);
  std::vector<std::string> played_;
};

}  // namespace engine
