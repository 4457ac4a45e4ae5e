#include "Noise.h"

namespace soundgen {

Noise::Noise(uint64_t seed) : state_(seed) {}

// SplitMix64: tiny, fast and well mixed even for small consecutive seeds.
uint64_t Noise::NextBits() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Noise::Unit() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

float Noise::Next() { return static_cast<float>(2.0 * Unit() - 1.0); }

}  // namespace soundgen
