/*
 * Plays single notes on the synthesised instruments and checks tuning, silent edges and response
 * to the strength of the stroke. Each test calls Play with a note description and measures the
 * returned samples, with MeasuredPeriod supplying the pitch for the tuning test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "Brass.h"
#include "ElectricPiano.h"
#include "Mixing.h"
#include "Modal.h"
#include "Percussion.h"
#include "Pluck.h"
#include "SoftBass.h"

namespace soundgen {
namespace {

// The period of a steady tone, in samples, from the best match of the wave with itself shifted
// (refined between samples), searched near the expected period.
double MeasuredPeriod(const Samples& wave, std::size_t from, double expected) {
  // The comparison reads as far as from + span + lag, plus one sample for the refinement, so the
  // wave has to be longer than that.
  const std::size_t span = SampleCount(0.15);
  const auto match = [&](int lag) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + span; ++i) sum += wave[i] * wave[i + lag];
    return sum;
  };
  // Staying within 20 percent of the expected period keeps out a shift of zero and of two periods,
  // which would match as well.
  int best = static_cast<int>(expected * 0.8);
  for (int lag = best; lag <= static_cast<int>(expected * 1.2); ++lag) {
    if (match(lag) > match(best)) best = lag;
  }
  const double left = match(best - 1), centre = match(best), right = match(best + 1);
  // Fits a parabola through the best match and its neighbours and takes its top. Matches of 8, 10
  // and 9 give 0.5 * -1 / -3, so the period is about 0.17 samples longer than best.
  return best + 0.5 * (left - right) / (left - 2.0 * centre + right);
}

TEST(Instruments, ThePluckedStringIsInTune) {
  for (const double hz : {110.0, 261.63, 440.0, 1046.5}) {
    SCOPED_TRACE(hz);
    const Samples note = Pluck::Koto().Play({.hz = hz, .seconds = 1.0, .velocity = 0.8f});
    // Measuring starts a tenth of a second in, after the attack. At 1046.5 Hz the period is about
    // 42 samples, where one whole sample is some 40 cents, so the limit of 3 needs the refinement.
    const double period = MeasuredPeriod(note, SampleCount(0.1), kSampleRate / hz);
    // There are 1200 cents to an octave and 100 to a semitone; 3 cents at 440 Hz is about 0.8 Hz.
    const double cents = 1200.0 * std::log2(kSampleRate / period / hz);
    EXPECT_LT(std::fabs(cents), 3.0);
  }
}

TEST(Instruments, EveryNoteStartsAndEndsInSilence) {
  struct Case {
    std::string name;
    std::shared_ptr<const Instrument> instrument;
    double hz;
  };
  const Case cases[] = {
      {"koto", std::make_shared<Pluck>(Pluck::Koto()), 440.0},
      {"marimba", std::make_shared<Modal>(Modal::Marimba()), 262.0},
      {"music box", std::make_shared<Modal>(Modal::MusicBox()), 1046.0},
      {"bell", std::make_shared<Modal>(Modal::SmallBell()), 2350.0},
      {"wood block", std::make_shared<Modal>(Modal::WoodBlock()), 800.0},
      {"coin", std::make_shared<Modal>(Modal::Coin()), 2900.0},
      {"piano", std::make_shared<ElectricPiano>(), 262.0},
      {"bass", std::make_shared<SoftBass>(), 65.0},
      {"brass", std::make_shared<Brass>(), 392.0},
      {"kick", std::make_shared<Percussion>(Percussion::Kind::Kick), 43.0},
      {"shaker", std::make_shared<Percussion>(Percussion::Kind::Shaker), 8000.0},
      {"clap", std::make_shared<Percussion>(Percussion::Kind::Clap), 1200.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Samples note = c.instrument->Play({.hz = c.hz, .seconds = 0.6, .velocity = 1.0f});
    ASSERT_FALSE(note.empty());
    const double peak = Peak(note);
    // Without this a silent note would pass, since zero meets both limits below.
    EXPECT_GT(peak, 0.05);
    // The edges are judged relative to the note's own peak, so loud and soft instruments meet the
    // same standard.
    EXPECT_LE(std::fabs(note.front()), 1e-3 * peak);
    EXPECT_LE(std::fabs(note.back()), 2e-3 * peak);
  }
}

TEST(Instruments, HarderStrokesAreLouder) {
  const Modal marimba = Modal::Marimba();
  const Samples soft = marimba.Play({.hz = 330.0, .velocity = 0.3f});
  const Samples hard = marimba.Play({.hz = 330.0, .velocity = 0.9f});
  // Three times the velocity has to give more than twice the peak, not just a slightly louder
  // note.
  EXPECT_GT(Peak(hard), 2.0 * Peak(soft));
}

}  // namespace
}  // namespace soundgen
