#include <cmath>

#include "Chirp.h"
#include "Effects.h"
#include "Envelope.h"
#include "Filter.h"
#include "Mixing.h"
#include "Noise.h"

namespace soundgen {
namespace {

constexpr double kLoopSeconds = 3.0;

// A slow, irregular swell that repeats exactly once per loop: a few sines, each a whole number of
// cycles long, with fixed random phases.
class Surge {
 public:
  explicit Surge(Noise& noise) {
    for (Part& part : parts_) part.phase = noise.Range(0.0, kTwoPi);
  }
  double At(double seconds) const {
    double sum = 0.0;
    for (const Part& part : parts_) {
      sum += part.gain * std::sin(kTwoPi * part.cycles * seconds / kLoopSeconds + part.phase);
    }
    return sum;
  }

 private:
  struct Part {
    double cycles;
    double gain;
    double phase = 0.0;
  };
  Part parts_[4] = {{2, 0.35}, {3, 0.25}, {5, 0.2}, {8, 0.12}};
};

}  // namespace

// Oil sizzling in the pan, with crackles and a quiet simmer underneath. It loops: everything in
// it either repeats once per loop or wraps round the end, so the seam cannot be heard.
Samples Sizzle() {
  Noise noise(2027);
  Samples out(SampleCount(kLoopSeconds));
  const Surge surge(noise);

  // The hiss, filtered as a loop so the filters' memory carries across the seam.
  Samples hiss(out.size());
  for (float& x : hiss) x = noise.Next();
  Biquad high(Biquad::Type::HighPass, 2400.0);
  Biquad air(Biquad::Type::LowPass, 9000.0);
  FilterLoop(hiss, high);
  FilterLoop(hiss, air);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<float>(0.35 * (1.0 + surge.At(SecondsOf(i))) * hiss[i]);
  }

  // Crackles: tiny bright bursts of spitting oil, thickest when the pan surges.
  for (double t = 0.0; t < kLoopSeconds; t += noise.Range(0.005, 0.06)) {
    Samples crackle(SampleCount(noise.Range(0.002, 0.006)));
    Biquad tone(Biquad::Type::BandPass, noise.Range(2500.0, 7000.0), 1.5);
    for (std::size_t i = 0; i < crackle.size(); ++i) {
      const double env = Percussive(SecondsOf(i), 0.0003, SecondsOf(crackle.size()));
      crackle[i] = static_cast<float>(env * tone.Process(noise.Next()));
    }
    const double level = noise.Range(0.2, 1.0) * (0.6 + 0.5 * surge.At(t));
    MixIntoLoop(out, crackle, SampleCount(t), static_cast<float>(level));
  }

  // The simmer: low, soft bubbles rising in the broth.
  for (double t = 0.0; t < kLoopSeconds; t += noise.Range(0.08, 0.25)) {
    const double hz = noise.Range(180.0, 420.0);
    const double life = noise.Range(0.03, 0.07);
    const Samples bubble = Chirp(hz, 1.6 * hz, life, 1.5 * life);
    MixIntoLoop(out, bubble, SampleCount(t), static_cast<float>(noise.Range(0.05, 0.14)));
  }
  return out;
}

}  // namespace soundgen
