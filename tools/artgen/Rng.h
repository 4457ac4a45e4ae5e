#pragma once

#include <cstdint>
#include <string_view>

namespace artgen {

// Deterministic noise for grain, sparkles and confetti: seeded from a texture's name so that
// every run draws the same bytes and one picture's randomness never shifts another's.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9e3779b97f4a7c15ull) {}
  explicit Rng(std::string_view name) : Rng(hash(name)) {}

  std::uint64_t next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545f4914f6cdd1dull;
  }
  // Uniform in [lo, hi).
  double range(double lo, double hi) { return lo + (hi - lo) * (next() >> 11) * 0x1.0p-53; }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

  static std::uint64_t hash(std::string_view s) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : s) h = (h ^ c) * 0x100000001b3ull;
    return h;
  }

 private:
  std::uint64_t state_;
};

}  // namespace artgen
