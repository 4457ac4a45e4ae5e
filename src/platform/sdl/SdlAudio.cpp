/*
 * Plays one music track and short sounds through mixer functions looked up at run time. Until Open
 * runs, music and looping special requests are remembered, then replayed once the device is up.
 * Two pointers carry the state: mixer_ says that opening was tried, mix_ that it succeeded, and
 * without mix_ nothing plays. Effects and the special sound share one path that takes decoded
 * clips from a cache, while music keeps a single file loaded.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/SharedLibrary.h"

// The functions of SDL2_mixer the game calls; SDL_mixer.h gives their types and constants only.
// (Its Mix_GetError is SDL's SDL_GetError.)
#define DINER_MIXER_FUNCTIONS(F) \
  F(Mix_Init)                    \
  F(Mix_Quit)                    \
  F(Mix_OpenAudio)               \
  F(Mix_CloseAudio)              \
  F(Mix_AllocateChannels)        \
  F(Mix_LoadMUS)                 \
  F(Mix_FreeMusic)               \
  F(Mix_PlayMusic)               \
  F(Mix_HaltMusic)               \
  F(Mix_VolumeMusic)             \
  F(Mix_LoadWAV_RW)              \
  F(Mix_FreeChunk)               \
  F(Mix_PlayChannelTimed)        \
  F(Mix_HaltChannel)             \
  F(Mix_Volume)

namespace sdl {

struct MixerFunctions {
  DINER_LIBRARY_FUNCTIONS(DINER_MIXER_FUNCTIONS)
};

namespace {

constexpr int kRate = 44100;
constexpr int kChunkFrames = 1024;

int MixerVolume(float volume) {
  // Clamped first, since the mixer takes a negative volume as a query and changes nothing. With a
  // maximum of 128, 0.3 gives 38.4 and so 38.
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(std::string mixerLibrary) : mixerLibrary_(std::move(mixerLibrary)) {}

void SdlAudio::Open() {
  if (mixer_) return;
  // Set before anything can fail, so a failed attempt is not repeated and later requests are no
  // longer kept waiting.
  mixer_ = std::make_unique<engine::LateLibrary<MixerFunctions>>(mixerLibrary_);
  const MixerFunctions* mix = mixer_->functions();
  if (!mix) {
    engine::Log::Info("no sound mixer (" + mixer_->problem() + "); playing no sound");
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log::Info(std::string("no sound device (") + SDL_GetError() + "); playing no sound");
    return;
  }
  mix->Mix_Init(MIX_INIT_OGG);
  // mix_ is still null if this fails, and the destructor then stops nothing, so what was started
  // is undone here.
  if (mix->Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
    engine::Log::Info(std::string("no sound device (") + SDL_GetError() + "); playing no sound");
    mix->Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // Channels count from zero and the special one comes right after the effects, hence one more.
  mix->Mix_AllocateChannels(kEffectChannels + 1);
  mix_ = mix;
  engine::Log::Info(std::string("sound device open (") + SDL_GetCurrentAudioDriver() + ")");
  // mixer_ is set by now, so these calls play the sound instead of overwriting the request whose
  // fields they are reading.
  if (musicWaiting_) PlayMusic(musicWaiting_->clip, musicWaiting_->loop, musicWaiting_->volume);
  if (specialWaiting_)
    PlaySpecial(specialWaiting_->clip, specialWaiting_->loop, specialWaiting_->volume);
  musicWaiting_.reset();
  specialWaiting_.reset();
}

SdlAudio::~SdlAudio() {
  if (!mix_) return;
  mix_->Mix_HaltChannel(-1);
  mix_->Mix_HaltMusic();
  // Sounds go before the device they play on.
  chunks_.clear();
  music_.reset();
  mix_->Mix_CloseAudio();
  mix_->Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::PlayMusic(const std::filesystem::path& clip, bool loop, float volume) {
  if (!mixer_) musicWaiting_ = Waiting{clip, loop, volume};
  if (!mix_) return;
  // Asking for the loaded clip again restarts it without reading the file; a clip that failed to
  // load is tried again.
  if (clip != musicPath_ || !music_) {
    mix_->Mix_HaltMusic();
    music_ = MusicPtr(mix_->Mix_LoadMUS(clip.c_str()), mix_->Mix_FreeMusic);
    musicPath_ = clip;
  }
  if (!music_) {
    ReportOnce(clip.string(), "cannot play music " + clip.string() + ": " + SDL_GetError());
    return;
  }
  mix_->Mix_VolumeMusic(MixerVolume(volume));
  // Here 1 means played once; for channels the number counts repeats, so Play is given 0 for the
  // same.
  mix_->Mix_PlayMusic(music_.get(), loop ? -1 : 1);
}

void SdlAudio::StopMusic() {
  musicWaiting_.reset();
  if (mix_) mix_->Mix_HaltMusic();
}

void SdlAudio::SetMusicVolume(float volume) {
  if (musicWaiting_) musicWaiting_->volume = volume;
  if (mix_) mix_->Mix_VolumeMusic(MixerVolume(volume));
}

void SdlAudio::PlayEffect(int channel, const std::filesystem::path& clip, float volume) {
  if (channel < 0 || channel >= kEffectChannels) {
    // The key leaves out the number, so only the first bad channel is logged.
    ReportOnce("channel", "no effect channel " + std::to_string(channel) + "; effects use 0.." +
                              std::to_string(kEffectChannels - 1));
    return;
  }
  Play(channel, clip, 0, volume);
}

void SdlAudio::PlaySpecial(const std::filesystem::path& clip, bool loop, float volume) {
  if (!mixer_ && loop) specialWaiting_ = Waiting{clip, loop, volume};
  Play(kSpecialChannel, clip, loop ? -1 : 0, volume);
}

void SdlAudio::StopSpecial() {
  specialWaiting_.reset();
  if (mix_) mix_->Mix_HaltChannel(kSpecialChannel);
}

void SdlAudio::Play(int channel, const std::filesystem::path& clip, int loops, float volume) {
  if (!mix_) return;
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  // A channel keeps its volume from the sound before, so it is set for each sound, ahead of its
  // start.
  mix_->Mix_Volume(channel, MixerVolume(volume));
  mix_->Mix_PlayChannelTimed(channel, chunk, loops, -1);
}

Mix_Chunk* SdlAudio::Chunk(const std::filesystem::path& clip) {
  auto it = chunks_.find(clip);
  if (it == chunks_.end()) {
    // The final 1 makes the mixer close the file stream once it has read it.
    ChunkPtr chunk(mix_->Mix_LoadWAV_RW(SDL_RWFromFile(clip.c_str(), "rb"), 1),
                   mix_->Mix_FreeChunk);
    if (!chunk)
      ReportOnce(clip.string(), "cannot load sound " + clip.string() + ": " + SDL_GetError());
    // A failed load is stored as null too, so a broken file is not read again at every play.
    it = chunks_.emplace(clip, std::move(chunk)).first;
  }
  return it->second.get();
}

void SdlAudio::ReportOnce(const std::string& key, const std::string& line) {
  if (reported_.insert(key).second) engine::Log::Error(line);
}

}  // namespace sdl
