#pragma once

namespace soundgen {

// A periodic waveform whose frequency may change on every sample (glides, vibrato, jitter).
// Saw and pulse are band-limited so that high voices do not alias into hiss.
class Oscillator {
 public:
  enum class Shape { Sine, Triangle, Saw, Pulse };

  // phase in cycles [0, 1); pulseWidth is the high fraction of a pulse cycle.
  explicit Oscillator(Shape shape, double phase = 0.0, double pulseWidth = 0.5);

  // The next sample, in [-1, 1], at hz cycles per second.
  float Next(double hz);

 private:
  Shape shape_;
  double phase_;
  double pulseWidth_;
};

}  // namespace soundgen
