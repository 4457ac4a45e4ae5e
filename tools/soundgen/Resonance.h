#pragma once

#include <cmath>

#include "Audio.h"

namespace soundgen {

// The two building blocks of struck sounds, computed by recurrence (a multiplication or two per
// sample instead of a call to exp or sin), which keeps a whole soundtrack quick to render.

// An exponential fall from 1 that loses 60 dB every seconds.
class Fall {
 public:
  explicit Fall(double seconds) : factor_(std::exp(-6.907755278982137 / (seconds * kSampleRate))) {}

  double Next() {
    const double value = level_;
    level_ *= factor_;
    return value;
  }

 private:
  double factor_;
  double level_ = 1.0;
};

// A sine of fixed frequency, starting at phase 0, as a rotating phasor.
class Partial {
 public:
  explicit Partial(double hz)
      : stepCos_(std::cos(kTwoPi * hz / kSampleRate)),
        stepSin_(std::sin(kTwoPi * hz / kSampleRate)) {}

  double Next() {
    const double value = sin_;
    const double c = cos_ * stepCos_ - sin_ * stepSin_;
    sin_ = sin_ * stepCos_ + cos_ * stepSin_;
    cos_ = c;
    return value;
  }

 private:
  double stepCos_;
  double stepSin_;
  double cos_ = 1.0;
  double sin_ = 0.0;
};

}  // namespace soundgen
