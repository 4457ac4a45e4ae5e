#include "engine/AudioPlayer.h"

#include "engine/Resources.h"

namespace engine {

AudioPlayer::AudioPlayer(AudioBackend& backend, Resources& resources)
    : backend_(backend), resources_(resources) {}

void AudioPlayer::PlayMusic(std::string_view clip, bool loop, float volume) {
  music_ = std::string(clip);
  if (auto path = resources_.AudioClip(clip)) backend_.PlayMusic(*path, loop, volume);
}

void AudioPlayer::StopMusic() {
  music_.clear();
  backend_.StopMusic();
}

void AudioPlayer::SetMusicVolume(float volume) { backend_.SetMusicVolume(volume); }

void AudioPlayer::PlayEffect(std::string_view clip, float volume) {
  played_.emplace_back(clip);
  if (auto path = resources_.AudioClip(clip)) {
    backend_.PlayEffect(nextChannel_, *path, volume);
    nextChannel_ = (nextChannel_ + 1) % AudioBackend::kEffectChannels;
  }
}

void AudioPlayer::PlayEffectOn(int channel, std::string_view clip, float volume) {
  played_.emplace_back(clip);
  if (auto path = resources_.AudioClip(clip))
    backend_.PlayEffect(channel % AudioBackend::kEffectChannels, *path, volume);
}

void AudioPlayer::PlaySpecial(std::string_view clip, bool loop, float volume) {
  played_.emplace_back(clip);
  special_ = std::string(clip);
  if (auto path = resources_.AudioClip(clip)) backend_.PlaySpecial(*path, loop, volume);
}

void AudioPlayer::StopSpecial() {
  special_.clear();
  backend_.StopSpecial();
}

std::vector<std::string> AudioPlayer::TakePlayed() {
  std::vector<std::string> out;
  out.swap(played_);
  return out;
}

}  // namespace engine
