#pragma once

#include <cstdint>

namespace soundgen {

// Seeded white noise and random choices. Every clip seeds its own generator, so a clip sounds the
// same on every build and does not change when another clip is edited.
class Noise {
 public:
  explicit Noise(uint64_t seed);

  // White noise sample, uniform in [-1, 1).
  float Next();
  // Uniform in [0, 1).
  double Unit();
  // Uniform in [min, max).
  double Range(double min, double max) { return min + (max - min) * Unit(); }

 private:
  uint64_t NextBits();

  uint64_t state_;
};

}  // namespace soundgen
