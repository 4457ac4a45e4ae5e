/*
 * Combines, measures, levels and fades sample buffers, mostly in place. Peak and Rms supply the
 * measurements from which Normalise, SetRms and TrimTail derive their gains or thresholds. Decibel
 * arguments are converted to linear factors before they touch samples.
 */
#include "Mixing.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

void MixInto(Samples& destination, const Samples& source, std::size_t offset, float gain) {
  // New samples start at zero, so an offset beyond the current end leaves silence in between.
  if (destination.size() < offset + source.size()) destination.resize(offset + source.size(), 0.0f);
  for (std::size_t i = 0; i < source.size(); ++i) destination[offset + i] += gain * source[i];
}

void MixIntoLoop(Samples& loop, const Samples& source, std::size_t offset, float gain) {
  if (loop.empty()) return;
  // The offset may exceed the loop length, and a source longer than the loop wraps repeatedly,
  // adding to itself.
  std::size_t at = offset % loop.size();
  for (float x : source) {
    loop[at] += gain * x;
    if (++at == loop.size()) at = 0;
  }
}

PanGains Pan(float position) {
  // Maps -1..1 onto 0..pi/2, where the squares of cosine and sine sum to one. The centre gives
  // about 0.707 on both sides.
  const double angle = (std::clamp(position, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
  return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

double Peak(const Samples& samples) {
  double peak = 0.0;
  for (float x : samples) peak = std::max(peak, static_cast<double>(std::fabs(x)));
  return peak;
}

double Rms(const Samples& samples) {
  if (samples.empty()) return 0.0;
  double sum = 0.0;
  for (float x : samples) sum += static_cast<double>(x) * x;
  return std::sqrt(sum / samples.size());
}

double Rms(const Stereo& stereo) {
  const double left = Rms(stereo.left);
  const double right = Rms(stereo.right);
  // Averages the power of the two channels, not their levels.
  return std::sqrt((left * left + right * right) / 2.0);
}

namespace {

void Scale(Samples& samples, double gain) {
  for (float& x : samples) x = static_cast<float>(x * gain);
}

}  // namespace

void Normalise(Samples& samples, double peakDb) {
  const double peak = Peak(samples);
  if (peak > 0.0) Scale(samples, DbToGain(peakDb) / peak);
}

void SetRms(Stereo& stereo, double rmsDb) {
  const double rms = Rms(stereo);
  if (rms <= 0.0) return;
  // Both channels get the same gain, which preserves the stereo balance.
  Scale(stereo.left, DbToGain(rmsDb) / rms);
  Scale(stereo.right, DbToGain(rmsDb) / rms);
}

void SoftLimit(Stereo& stereo, double ceilingDb) {
  const double ceiling = DbToGain(ceilingDb);
  const double knee = ceiling * 2.0 / 3.0;
  // Above the knee the curve bends smoothly (same slope at the knee) towards the ceiling.
  const auto limit = [&](float& x) {
    const double size = std::fabs(x);
    if (size <= knee) return;
    // With a ceiling of 0.9 the knee is 0.6, and an input of 0.9 becomes 0.6 + 0.3 * tanh(1),
    // about 0.83.
    const double bent = knee + (ceiling - knee) * std::tanh((size - knee) / (ceiling - knee));
    x = static_cast<float>(std::copysign(bent, x));
  };
  for (float& x : stereo.left) limit(x);
  for (float& x : stereo.right) limit(x);
}

void TrimTail(Samples& samples, double floorDb, double fadeSeconds) {
  // The floor follows the clip's own peak, so quiet and loud clips are trimmed alike. For silence
  // it is zero, and the scan runs back to the start.
  const double floor = Peak(samples) * DbToGain(floorDb);
  std::size_t end = samples.size();
  while (end > 0 && std::fabs(samples[end - 1]) <= floor) --end;
  // Keeps up to fadeSeconds after the last sample above the floor, so the fade falls on the faint
  // tail where there is one.
  samples.resize(std::min(samples.size(), end + SampleCount(fadeSeconds)));
  FadeOut(samples, fadeSeconds);
}

void FadeIn(Samples& samples, double seconds) {
  // Clips shorter than the ramp are faded over their whole length. An empty clip gives n = 0 and
  // skips the loop, and with it the division.
  const std::size_t n = std::min(samples.size(), SampleCount(seconds));
  for (std::size_t i = 0; i < n; ++i) {
    samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / n));
  }
}

void FadeOut(Samples& samples, double seconds) {
  const std::size_t n = std::min(samples.size(), SampleCount(seconds));
  const std::size_t start = samples.size() - n;
  // The last sample reaches exactly zero.
  for (std::size_t i = 0; i < n; ++i) {
    // The divisor is at least 1, so a one-sample fade yields zero instead of dividing by zero.
    const double left = static_cast<double>(n - 1 - i) / std::max<std::size_t>(n - 1, 1);
    samples[start + i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * left));
  }
}

}  // namespace soundgen
