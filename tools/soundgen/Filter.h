#pragma once

#include "Audio.h"

namespace soundgen {

// Second-order filter (the audio-EQ cookbook shapes). Tune may be called on every sample for
// sweeps; the state is kept so a sweep stays smooth.
class Biquad {
 public:
  enum class Type { LowPass, HighPass, BandPass };

  // q around 0.7 is flat; higher values ring at the cutoff (a band-pass gets narrower).
  Biquad(Type type, double hz, double q = 0.7071);

  void Tune(double hz, double q);
  float Process(float x);

 private:
  Type type_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

// First-order low-pass: gentle darkening and smoothing of control signals.
class OnePole {
 public:
  explicit OnePole(double hz);

  float Process(float x);

 private:
  double coefficient_;
  double state_ = 0;
};

// Runs a filter over a loop as if the loop had always been playing: one pass settles the filter's
// state on the loop's own end, the second writes the output, so the end flows into the start.
template <typename Filter>
void FilterLoop(Samples& loop, Filter& filter) {
  for (float x : loop) filter.Process(x);
  for (float& x : loop) x = filter.Process(x);
}

}  // namespace soundgen
