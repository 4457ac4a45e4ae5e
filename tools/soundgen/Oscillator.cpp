/*
 * Computes one sample at a time from a phase in cycles, then advances it by the frequency, so
 * changing hz bends the pitch without a jump in phase.
 */
#include "Oscillator.h"

#include <cmath>

#include "Audio.h"

namespace soundgen {
namespace {

// Polynomial correction around a step of the waveform; t is the phase, dt the phase increment.
double PolyBlep(double t, double dt) {
  // Just after a step the correction runs from -1 to 0, just before it from 0 to 1.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

Oscillator::Oscillator(Shape shape, double phase, double pulseWidth)
    : shape_(shape), phase_(phase - std::floor(phase)), pulseWidth_(pulseWidth) {}

float Oscillator::Next(double hz) {
  const double dt = std::fabs(hz) / kSampleRate;
  double value = 0.0;
  switch (shape_) {
    case Shape::Sine:
      value = std::sin(kTwoPi * phase_);
      break;
    case Shape::Triangle:
      value = 1.0 - 4.0 * std::fabs(phase_ - 0.5);
      break;
    case Shape::Saw:
      value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
      break;
    case Shape::Pulse: {
      value = phase_ < pulseWidth_ ? 1.0 : -1.0;
      value += PolyBlep(phase_, dt);
      // Shifts the phase so that the falling edge sits at 0, where PolyBlep expects a step.
      const double falling = phase_ + 1.0 - pulseWidth_;
      value -= PolyBlep(falling - std::floor(falling), dt);
      break;
    }
  }
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return static_cast<float>(value);
}

}  // namespace soundgen
