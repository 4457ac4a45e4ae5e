/*
 * Checks the filter from outside, by feeding it generated waves and measuring what comes out. One
 * test compares the gain at chosen frequencies with the expected range, the other tries extreme
 * cutoffs and watches the size of the output.
 */
#include "Filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Mixing.h"
#include "Oscillator.h"

namespace soundgen {
namespace {

// Gain of the filter for a steady sine, once it has settled.
double GainAt(Biquad filter, double hz) {
  // The filter arrives by value, so each measurement works on its own copy and leaves the caller's
  // state alone.
  Oscillator sine(Oscillator::Shape::Sine);
  Samples out;
  for (int i = 0; i < kSampleRate / 2; ++i) {
    const float y = filter.Process(sine.Next(hz));
    // The first quarter of a second is left out, as the filter's start-up response would distort
    // the measurement.
    if (i >= kSampleRate / 4) out.push_back(y);
  }
  // A full-scale sine has an RMS of the square root of 0.5, so dividing by it turns an unchanged
  // sine into a gain of 1.
  return Rms(out) / std::sqrt(0.5);
}

TEST(Filter, PassesItsBandAndCutsTheRest) {
  struct Case {
    Biquad::Type type;
    double cutoff;
    double hz;
    double minGain;
    double maxGain;
  };
  // The far frequencies lie three octaves or more from the cutoff. The band-pass falls less
  // steeply on each side than the other two types, hence its wider limit of 0.2. At the cutoff
  // itself a low-pass gives about 0.71, or -3 dB.
  for (const Case c : {Case{Biquad::Type::LowPass, 1000, 100, 0.95, 1.05},
                       Case{Biquad::Type::LowPass, 1000, 8000, 0.0, 0.03},
                       Case{Biquad::Type::HighPass, 1000, 8000, 0.95, 1.05},
                       Case{Biquad::Type::HighPass, 1000, 100, 0.0, 0.03},
                       Case{Biquad::Type::BandPass, 1000, 1000, 0.95, 1.05},
                       Case{Biquad::Type::BandPass, 1000, 8000, 0.0, 0.2},
                       Case{Biquad::Type::LowPass, 1000, 1000, 0.65, 0.75}}) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " " << c.hz);
    const double gain = GainAt(Biquad(c.type, c.cutoff), c.hz);
    EXPECT_GE(gain, c.minGain);
    EXPECT_LE(gain, c.maxGain);
  }
}

TEST(Filter, CutoffsOutsideTheAudioBandStayStable) {
  // These are negative, zero and above half the sample rate, where no real cutoff can lie.
  for (const double hz : {-500.0, 0.0, 30000.0, 1e6}) {
    SCOPED_TRACE(hz);
    Biquad filter(Biquad::Type::BandPass, hz, 8.0);
    Oscillator saw(Oscillator::Shape::Saw);
    double peak = 0.0;
    // A full second gives a filter that feeds on itself time to grow past the limit of 2.
    for (int i = 0; i < kSampleRate; ++i) {
      peak = std::max(peak, static_cast<double>(std::fabs(filter.Process(saw.Next(220.0)))));
    }
    EXPECT_TRUE(std::isfinite(peak));
    EXPECT_LT(peak, 2.0);
  }
}

}  // namespace
}  // namespace soundgen
