/*
 * Turns clip names into files through Resources and hands them to the backend, which is not called
 * to play when no file is found. Music and special clips each keep their current name until
 * stopped. Effects and specials are also added to a bounded list that TakePlayed empties; music is
 * not.
 */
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
  Remember(clip);
  if (auto path = resources_.AudioClip(clip)) {
    backend_.PlayEffect(nextChannel_, *path, volume);
    // The channel moves on only after a clip was really sent, and wraps from 7 to 0.
    nextChannel_ = (nextChannel_ + 1) % AudioBackend::kEffectChannels;
  }
}

void AudioPlayer::PlayEffectOn(int channel, std::string_view clip, float volume) {
  Remember(clip);
  // The remainder keeps the index inside the channels, so 9 plays on 1. nextChannel_ is left
  // alone, so PlayEffect's rotation is undisturbed.
  if (auto path = resources_.AudioClip(clip))
    backend_.PlayEffect(channel % AudioBackend::kEffectChannels, *path, volume);
}

void AudioPlayer::PlaySpecial(std::string_view clip, bool loop, float volume) {
  Remember(clip);
  special_ = std::string(clip);
  if (auto path = resources_.AudioClip(clip)) backend_.PlaySpecial(*path, loop, volume);
}

void AudioPlayer::StopSpecial() {
  special_.clear();
  backend_.StopSpecial();
}

void AudioPlayer::Remember(std::string_view clip) {
  // Nobody may ever ask (the desktop game): keep only the latest ones.
  if (played_.size() >= kRemembered)
    played_.erase(played_.begin(), played_.begin() + kRemembered / 2);
  played_.emplace_back(clip);
}

std::vector<std::string> AudioPlayer::TakePlayed() {
  std::vector<std::string> out;
  out.swap(played_);
  return out;
}

}  // namespace engine
