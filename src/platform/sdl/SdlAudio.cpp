#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace sdl {
namespace {

constexpr int kRate = 44100;
constexpr int kChunkFrames = 1024;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

void SdlAudio::Open() {
  if (tried_) return;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log::Info(std::string("no sound device (") + SDL_GetError() + "); playing no sound");
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
    engine::Log::Info(std::string("no sound device (") + Mix_GetError() + "); playing no sound");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kEffectChannels + 1);
  open_ = true;
  if (musicWaiting_) PlayMusic(musicWaiting_->clip, musicWaiting_->loop, musicWaiting_->volume);
  if (specialWaiting_)
    PlaySpecial(specialWaiting_->clip, specialWaiting_->loop, specialWaiting_->volume);
  musicWaiting_.reset();
  specialWaiting_.reset();
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  // Sounds go before the device they play on.
  chunks_.clear();
  music_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::PlayMusic(const std::filesystem::path& clip, bool loop, float volume) {
  if (!tried_) musicWaiting_ = Waiting{clip, loop, volume};
  if (!open_) return;
  if (clip != musicPath_ || !music_) {
    Mix_HaltMusic();
    music_.reset(Mix_LoadMUS(clip.c_str()));
    musicPath_ = clip;
  }
  if (!music_) {
    ReportOnce(clip.string(), "cannot play music " + clip.string() + ": " + Mix_GetError());
    return;
  }
  Mix_VolumeMusic(MixerVolume(volume));
  Mix_PlayMusic(music_.get(), loop ? -1 : 1);
}

void SdlAudio::StopMusic() {
  musicWaiting_.reset();
  if (open_) Mix_HaltMusic();
}

void SdlAudio::SetMusicVolume(float volume) {
  if (musicWaiting_) musicWaiting_->volume = volume;
  if (open_) Mix_VolumeMusic(MixerVolume(volume));
}

void SdlAudio::PlayEffect(int channel, const std::filesystem::path& clip, float volume) {
  if (channel < 0 || channel >= kEffectChannels) {
    ReportOnce("channel", "no effect channel " + std::to_string(channel) + "; effects use 0.." +
                              std::to_string(kEffectChannels - 1));
    return;
  }
  Play(channel, clip, 0, volume);
}

void SdlAudio::PlaySpecial(const std::filesystem::path& clip, bool loop, float volume) {
  if (!tried_ && loop) specialWaiting_ = Waiting{clip, loop, volume};
  Play(kSpecialChannel, clip, loop ? -1 : 0, volume);
}

void SdlAudio::StopSpecial() {
  specialWaiting_.reset();
  if (open_) Mix_HaltChannel(kSpecialChannel);
}

void SdlAudio::Play(int channel, const std::filesystem::path& clip, int loops, float volume) {
  if (!open_) return;
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, chunk, loops);
}

Mix_Chunk* SdlAudio::Chunk(const std::filesystem::path& clip) {
  auto it = chunks_.find(clip);
  if (it == chunks_.end()) {
    SdlPtr<Mix_Chunk> chunk(Mix_LoadWAV(clip.c_str()));
    if (!chunk)
      ReportOnce(clip.string(), "cannot load sound " + clip.string() + ": " + Mix_GetError());
    it = chunks_.emplace(clip, std::move(chunk)).first;
  }
  return it->second.get();
}

void SdlAudio::ReportOnce(const std::string& key, const std::string& line) {
  if (reported_.insert(key).second) engine::Log::Error(line);
}

}  // namespace sdl
