/*
 * Renders a gliding sine under a percussive envelope, one sample at a time.
 */
#include "Chirp.h"

#include <algorithm>
#include <cmath>

#include "Envelope.h"
#include "Oscillator.h"

namespace soundgen {

Samples Chirp(double fromHz, double toHz, double glideSeconds, double decay) {
  Samples out(SampleCount(decay + 0.002));
  Oscillator tone(Oscillator::Shape::Sine);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsOf(i);
    // Interpolates by ratio: halfway from 400 to 1600 Hz is 800. The cap holds toHz afterwards;
    // both pitches must be positive.
    const double hz = fromHz * std::pow(toHz / fromHz, std::min(1.0, t / glideSeconds));
    out[i] = static_cast<float>(Percussive(t, 0.0015, decay) * tone.Next(hz));
  }
  return out;
}

}  // namespace soundgen
