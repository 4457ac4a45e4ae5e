#pragma once

#include <cstdint>

namespace engine {

// The one source of randomness of a world (seedable, the same sequence on every machine).
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);

  uint32_t NextU32();
  // Uniform in [0, 1], both ends included.
  float Value();
  // Uniform real in [min, max], both ends included.
  float Range(float min, float max);
  // Uniform integer in [min, max): the maximum is excluded (min when max <= min).
  int Range(int min, int max);
  // Uniform integer in [min, max], both ends included.
  int RangeInclusive(int min, int max) { return Range(min, max + 1); }

 private:
  uint64_t state_[2];
};

}  // namespace engine
