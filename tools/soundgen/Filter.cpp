/*
 * Filters audio one sample at a time, carrying state between calls, so each signal needs its own
 * filter object. Tune replaces only a Biquad's coefficients, which Process then applies to the
 * state already there.
 */
#include "Filter.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Biquad::Biquad(Type type, double hz, double q) : type_(type) { Tune(hz, q); }

void Biquad::Tune(double hz, double q) {
  // Keep the cutoff below Nyquist so that sweeps never make the filter unstable.
  const double w0 = kTwoPi * std::clamp(hz, 10.0, 0.45 * kSampleRate) / kSampleRate;
  const double alpha = std::sin(w0) / (2.0 * std::max(q, 0.05));
  const double cosw = std::cos(w0);
  double b0 = 0, b1 = 0, b2 = 0;
  switch (type_) {
    case Type::LowPass:
      b1 = 1.0 - cosw;
      b0 = b2 = b1 / 2.0;
      break;
    case Type::HighPass:
      b1 = -(1.0 + cosw);
      b0 = b2 = -b1 / 2.0;
      break;
    case Type::BandPass:
      b0 = alpha;
      b2 = -alpha;
      break;
  }
  // Dividing everything by a0 here spares Process a division per sample.
  const double a0 = 1.0 + alpha;
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2.0 * cosw / a0;
  a2_ = (1.0 - alpha) / a0;
}

float Biquad::Process(float x) {
  const double y = b0_ * x + z1_;
  // The order matters: z1_ needs the old z2_, and both need the new output.
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return static_cast<float>(y);
}

OnePole::OnePole(double hz) : coefficient_(1.0 - std::exp(-kTwoPi * hz / kSampleRate)) {}

float OnePole::Process(float x) {
  // Moves the state a fixed fraction of the way towards the input, so a constant input is
  // approached exponentially.
  state_ += coefficient_ * (x - state_);
  return static_cast<float>(state_);
}

}  // namespace soundgen
