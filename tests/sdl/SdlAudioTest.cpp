/*
 * Plays short quiet clips through SdlAudio and asks SDL_mixer itself which channels are playing
 * and how loud. The tests cover normal playing, requests made before the device opens, clips that
 * cannot be loaded, and a missing device or mixer. SDL's dummy driver takes the place of real
 * sound hardware, and the clips are written into a temporary folder.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/LogCapture.h"
#include "engine/TempFolder.h"

namespace sdl {
namespace {

using engine::LogCapture;

// One second of quiet, as a 16-bit mono WAV file.
void WriteQuietWav(const std::filesystem::path& file) {
  // Two bytes for each sample: 22050 samples make 44100 bytes.
  const uint32_t rate = 22050, samples = rate, dataBytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  // Writes the number's bytes as they lie in memory, which is the little-endian order WAV needs
  // when the machine is little-endian too.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The size counts everything after this field: 36 bytes of header and 44100 of samples, 44136 in
  // all.
  u32(36 + dataBytes);
  out << "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  // Bytes per second, then bytes per sample frame, then bits per sample; they must agree with the
  // mono 16-bit format above.
  u32(rate * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(dataBytes);
  std::vector<char> quiet(dataBytes, 0);
  out.write(quiet.data(), static_cast<std::streamsize>(quiet.size()));
}

TEST(SdlAudio, ClipsPlayOnTheirChannelsAndTheSpecialOneStops) {
  UseDummyDrivers();
  engine::TempFolder folder;
  WriteQuietWav(folder / "quiet.wav");
  SdlAudio audio;
  audio.Open();
  ASSERT_TRUE(audio.deviceOpen());

  audio.PlayEffect(3, folder / "quiet.wav", 0.5f);
  EXPECT_EQ(Mix_Playing(3), 1);
  // A volume of -1 only asks for the current value and changes nothing.
  EXPECT_EQ(Mix_Volume(3, -1), MIX_MAX_VOLUME / 2);
  audio.PlaySpecial(folder / "quiet.wav", true, 1);
  EXPECT_EQ(Mix_Playing(SdlAudio::kSpecialChannel), 1);
  audio.StopSpecial();
  EXPECT_EQ(Mix_Playing(SdlAudio::kSpecialChannel), 0);
  // Stopping the special clip must leave the effect on channel 3 playing.
  EXPECT_EQ(Mix_Playing(3), 1);
}

TEST(SdlAudio, TheMusicAskedForBeforeTheDeviceOpensStartsWithIt) {
  UseDummyDrivers();
  engine::TempFolder folder;
  WriteQuietWav(folder / "quiet.wav");
  SdlAudio audio;
  // Everything up to Open() is asked for without a device. The music and its later volume are
  // remembered and applied on opening, while the special clip is cancelled by its stop.
  audio.PlayMusic(folder / "quiet.wav", true, 1);
  audio.SetMusicVolume(0.5f);
  audio.PlaySpecial(folder / "quiet.wav", true, 1);
  audio.StopSpecial();
  audio.PlayEffect(3, folder / "quiet.wav", 1);
  audio.Open();
  ASSERT_TRUE(audio.deviceOpen());
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  EXPECT_EQ(Mix_Playing(SdlAudio::kSpecialChannel), 0);  // stopped before the device opened
  EXPECT_EQ(Mix_Playing(3), 0);                          // an effect is not played late
}

TEST(SdlAudio, MissingOrBrokenClipsAreReportedOnceAndSkipped) {
  UseDummyDrivers();
  engine::TempFolder folder;
  std::ofstream(folder / "broken.wav") << "RIFF but not really";
  SdlAudio audio;
  audio.Open();
  ASSERT_TRUE(audio.deviceOpen());
  LogCapture log;
  // The second round repeats the same failures, and the counts of 1 below show that each file is
  // reported only the first time.
  for (int i = 0; i < 2; ++i) {
    audio.PlayEffect(0, folder / "missing.wav", 1);
    audio.PlayEffect(1, folder / "broken.wav", 1);
    audio.PlayMusic(folder / "missing.ogg", true, 1);
  }
  EXPECT_EQ(Mix_Playing(0), 0);
  EXPECT_EQ(Mix_Playing(1), 0);
  EXPECT_EQ(log.Count("missing.wav"), 1);
  EXPECT_EQ(log.Count("broken.wav"), 1);
  EXPECT_EQ(log.Count("missing.ogg"), 1);
}

TEST(SdlAudio, WithoutASoundDeviceOrMixerItSaysSoOnceAndPlaysNothing) {
  struct Case {
    const char* what;
    const char* audioDriver;
    const char* mixerLibrary;
    const char* line;
  };
  for (const Case& c :
       {Case{"no device", "no-such-driver", SdlAudio::kMixerLibrary, "no sound device"},
        Case{"no mixer", "dummy", "libdiner-no-such-mixer.so.0",
             "no sound mixer (libdiner-no-such-mixer.so.0 cannot be opened"}}) {
    SCOPED_TRACE(c.what);
    UseDummyDrivers();
    // Set after UseDummyDrivers() so that this case's driver is the one in force. The second case
    // keeps the dummy driver, which leaves the missing mixer as the only reason to fail.
    setenv("SDL_AUDIODRIVER", c.audioDriver, 1);
    engine::TempFolder folder;
    WriteQuietWav(folder / "quiet.wav");
    LogCapture log;
    {
      // The block ends the audio object's life while the log is still being captured, so a line
      // written on closing would be counted as well.
      SdlAudio audio(c.mixerLibrary);
      audio.Open();
      EXPECT_FALSE(audio.deviceOpen());
      audio.PlayMusic(folder / "quiet.wav", true, 1);
      audio.PlayEffect(2, folder / "quiet.wav", 1);
      audio.PlaySpecial(folder / "quiet.wav", false, 1);
      audio.StopSpecial();
    }
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count(c.line), 1);
  }
  // Leaves the dummy drivers set for whatever test runs next in this process.
  UseDummyDrivers();
}

}  // namespace
}  // namespace sdl
