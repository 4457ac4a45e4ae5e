/*
 * Checks the finished sound files as the game would receive them: names and order, length, format,
 * peak level, loudness and clean loops. The whole set is rendered once for the suite and shared by
 * the tests, which look clips up by path and read their bytes back with ReadWav. The helpers at
 * the top turn samples into peaks, loudness and a measure of how smoothly a loop joins. The last
 * test renders everything a second time to compare it with the shared set.
 */
#include "Clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EffectCatalogue.h"
#include "Music.h"
#include "WavReader.h"

namespace soundgen {
namespace {

using testing::ReadWav;
using testing::Wav;

// The game loads the effects by these names, in the order of its effect enumeration.
const std::vector<std::string> kEffectNames = {
    "BUTTON_OK",          "BUTTON_CANCEL", "DOOR_OPEN",   "DOOR_CLOSE",   "ORDER",
    "ORDER_FIX",          "WASH",          "TALK_NORMAL", "TALK_WORRIED", "TALK_SUPRISED",
    "TALK_QUESTION",      "TALK_PANIC",    "TALK_LAUGH",  "TALK_JOY",     "TALK_FEELDOWN",
    "TALK_ANGRY",         "ZUKAN_PAGE",    "HELP_PAGE",   "COIN",         "PAY",
    "TALK_HUKIDASHI_TAP", "BUSY_TAP",      "JIN_FOOD",    "JIN_BUILD",    "JIN_FOOD_NEW",
    "JIN_SHOP_LVUP",      "JIN_TALK_NEW",  "COOK",        "TITLE_LOGO"};

// Level relative to full scale: 1.0 is 0 dB, 0.5 about -6 dB, and silence gives minus infinity.
double Db(double level) { return 20.0 * std::log10(level); }

double Seconds(const Wav& wav) { return static_cast<double>(wav.Frames()) / wav.sampleRate; }

double PeakOf(const Wav& wav) {
  int peak = 0;
  // Widened to int because the magnitude of -32768 does not fit in 16 bits; that sample counts as
  // exactly 1.0.
  for (int16_t x : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(x)));
  return peak / 32768.0;
}

// Start and length are in frames and are scaled by the channel count to reach the interleaved
// samples. All channels go into one mean. The range must lie within the clip.
double RmsOf(const Wav& wav, std::size_t from, std::size_t frames) {
  double sum = 0.0;
  for (std::size_t i = from * wav.channels; i < (from + frames) * wav.channels; ++i) {
    sum += static_cast<double>(wav.samples[i]) * wav.samples[i];
  }
  return std::sqrt(sum / (frames * wav.channels)) / 32768.0;
}

// Loudness of a short effect as heard: the RMS of its loudest tenth of a second.
double LoudestMoment(const Wav& wav) {
  // A clip shorter than a tenth of a second is measured as a whole, in a single window.
  const std::size_t window = std::min<std::size_t>(wav.Frames(), wav.sampleRate / 10);
  double loudest = 0.0;
  // Windows overlap by three quarters, so a short burst is not missed by falling across the edge
  // of two windows.
  for (std::size_t from = 0; from + window <= wav.Frames(); from += window / 4) {
    loudest = std::max(loudest, RmsOf(wav, from, window));
  }
  return loudest;
}

// How sharply the wave bends where its end joins its start, against how sharply it usually bends
// from one sample to the next. A click is a kink that stands far out; a seamless join does not.
double SeamKink(const Wav& wav, int channel) {
  const std::size_t n = wav.Frames();
  // Indices wrap round, so at(n) is the first sample again, as it is when the clip repeats.
  const auto at = [&](std::size_t i) { return static_cast<double>(wav.At(i % n, channel)); };
  double sum = 0.0;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    // The second difference is zero on a straight slope and grows with a kink: 1, 2, 3 gives 0,
    // while 1, 2, 9 gives 6.
    const double bend = at(i + 1) - 2.0 * at(i) + at(i - 1);
    sum += bend * bend;
  }
  const double usual = std::sqrt(sum / (n - 2));
  // Two bends span the join, one centred on the last sample and one on the first; the sharper one
  // counts.
  const double seam = std::max(std::fabs(at(n) - 2.0 * at(n - 1) + at(n - 2)),
                               std::fabs(at(n + 1) - 2.0 * at(n) + at(n - 1)));
  return seam / usual;
}

class Clips : public ::testing::Test {
 protected:
  // Rendering is done once per suite and not per test. The tests share the result, so they must
  // not change it.
  static void SetUpTestSuite() { clips_ = new std::vector<Clip>(RenderClips()); }
  static void TearDownTestSuite() { delete clips_; }

  static const Clip& Find(const std::string& path) {
    const auto clip =
        std::find_if(clips_->begin(), clips_->end(), [&](const Clip& c) { return c.path == path; });
    // Throwing makes a missing clip fail the test by name instead of reading past the end of the
    // list.
    if (clip == clips_->end()) throw std::runtime_error("no clip " + path);
    return *clip;
  }

  static std::vector<Clip>* clips_;
};
std::vector<Clip>* Clips::clips_ = nullptr;

TEST_F(Clips, EveryEffectAndTrackInTheGamesOrder) {
  std::vector<std::string> expected;
  for (const std::string& name : kEffectNames) expected.push_back("SE/" + name + ".wav");
  expected.push_back("BGM/MAIN.wav");
  expected.push_back("BGM/FEVER.wav");
  std::vector<std::string> paths;
  for (const Clip& clip : *clips_) paths.push_back(clip.path);
  // Comparing whole lists also catches a swapped order, a duplicate or an extra clip.
  EXPECT_EQ(paths, expected);
}

TEST_F(Clips, EffectsAreShortMonoAndLevelled) {
  for (const EffectEntry& entry : EffectCatalogue()) {
    SCOPED_TRACE(entry.name);
    const Clip& clip = Find("SE/" + std::string(entry.name) + ".wav");
    const Wav wav = ReadWav(clip.wav);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.sampleRate, 44100u);
    if (clip.loops) {
      EXPECT_GE(Seconds(wav), 2.0);
      EXPECT_LE(Seconds(wav), 4.0);
    } else {
      EXPECT_GE(Seconds(wav), 0.05);
      EXPECT_LE(Seconds(wav), 2.0);
      // A one-shot starts and stops in silence, so it never clicks.
      EXPECT_LE(std::abs(wav.samples.front()), 1);
      EXPECT_LE(std::abs(wav.samples.back()), 1);
    }
    // The peak must match the catalogue's own figure, and in no case rise above -2.9 dB, about
    // 0.72 of full scale.
    EXPECT_NEAR(Db(PeakOf(wav)), entry.peakDb, 0.05);
    EXPECT_LE(Db(PeakOf(wav)), -2.9);
  }
}

TEST_F(Clips, MusicLoopsOverWholeBarsOfOneToOneAndAHalfMinutes) {
  struct Case {
    std::string path;
    Score score;
  };
  for (const Case& c : {Case{"BGM/MAIN.wav", MainTheme()}, Case{"BGM/FEVER.wav", FeverTheme()}}) {
    SCOPED_TRACE(c.path);
    const Clip& clip = Find(c.path);
    const Wav wav = ReadWav(clip.wav);
    EXPECT_TRUE(clip.loops);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, 44100u);
    // A remainder would cut a bar short and make the beat stumble at each repeat.
    EXPECT_EQ(wav.Frames() % BarSamples(c.score), 0u);
    EXPECT_GE(Seconds(wav), 60.0);
    EXPECT_LE(Seconds(wav), 90.0);
    EXPECT_LE(Db(PeakOf(wav)), kMusicPeakDb + 0.01);
    // The peak may fall up to 2 dB short of the ceiling, but not further, so the music cannot come
    // out far too quiet.
    EXPECT_GE(Db(PeakOf(wav)), kMusicPeakDb - 2.0);
  }
}

TEST_F(Clips, LoopsJoinWithoutAClick) {
  for (const Clip& clip : *clips_) {
    if (!clip.loops) continue;
    SCOPED_TRACE(clip.path);
    const Wav wav = ReadWav(clip.wav);
    // Each channel is checked alone, since a click may sit on one side only.
    for (int channel = 0; channel < wav.channels; ++channel) {
      EXPECT_LT(SeamKink(wav, channel), 3.0);
    }
  }
}

TEST_F(Clips, MusicSitsALittleBelowTheEffects) {
  std::vector<double> effects;
  for (const std::string& name : kEffectNames) {
    effects.push_back(LoudestMoment(ReadWav(Find("SE/" + name + ".wav").wav)));
  }
  std::sort(effects.begin(), effects.end());
  // The median of the 29 effects, so a few very loud or very soft ones do not move the reference.
  const double typicalEffect = effects[effects.size() / 2];
  for (const char* path : {"BGM/MAIN.wav", "BGM/FEVER.wav"}) {
    SCOPED_TRACE(path);
    const Wav wav = ReadWav(Find(path).wav);
    // Music plays on steadily, so its average over the whole track is set against the effects'
    // loudest moments.
    const double music = RmsOf(wav, 0, wav.Frames());
    EXPECT_LT(Db(music), Db(typicalEffect) - 1.0);
    EXPECT_GT(Db(music), Db(typicalEffect) - 12.0);
  }
}

TEST_F(Clips, RenderingAgainGivesTheSameBytes) {
  const std::vector<Clip> again = RenderClips();
  // Stops on differing counts, because the loop below indexes both lists together.
  ASSERT_EQ(again.size(), clips_->size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    SCOPED_TRACE(again[i].path);
    // Compared as a plain truth value, so a mismatch names the path without printing the sound
    // data.
    EXPECT_TRUE(again[i].wav == (*clips_)[i].wav);
  }
}

}  // namespace
}  // namespace soundgen
