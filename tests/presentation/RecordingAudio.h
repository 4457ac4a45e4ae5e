/*
 * Stands in for the audio device and turns each request into plain fields that tests can read.
 * Effects pile up until a test clears them, while music and the special sound keep just the latest
 * clip.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"

// An audio device that keeps what it was asked to play: clips by file stem ("BUTTON_OK").
class RecordingAudio : public engine::AudioBackend {
 public:
  struct Effect {
    int channel;
    std::string clip;
  };
  std::vector<Effect> effects;
  std::string music;  // empty while stopped
  bool musicLoops = false;
  int musicStarts = 0;
  std::string special;
  bool specialLoops = false;

  void PlayMusic(const std::filesystem::path& clip, bool loop, float) override {
    music = clip.stem().string();
    musicLoops = loop;
    // Counts repeated starts of the same clip too, so a test can tell music that plays on from
    // music that was restarted.
    ++musicStarts;
  }
  // Clears the name alone; the loop flag and the number of starts stay.
  void StopMusic() override { music.clear(); }
  void SetMusicVolume(float) override {}
  void PlayEffect(int channel, const std::filesystem::path& clip, float) override {
    effects.push_back({channel, clip.stem().string()});
  }
  void PlaySpecial(const std::filesystem::path& clip, bool loop, float) override {
    special = clip.stem().string();
    specialLoops = loop;
  }
  void StopSpecial() override { special.clear(); }

  std::vector<std::string> EffectClips() const {
    std::vector<std::string> clips;
    for (const Effect& e : effects) clips.push_back(e.clip);
    return clips;
  }
};
