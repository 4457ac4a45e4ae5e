#pragma once

#include <cstddef>

#include "Audio.h"

namespace soundgen {

// Adds source into destination from offset on, growing the destination when the source runs past.
void MixInto(Samples& destination, const Samples& source, std::size_t offset, float gain = 1.0f);

// Adds source into a loop from offset on; whatever runs past the end wraps round to the start,
// as it would sound on the loop's second and later passes.
void MixIntoLoop(Samples& loop, const Samples& source, std::size_t offset, float gain = 1.0f);

// Constant-power gains of a pan position from -1 (left) to 1 (right).
struct PanGains {
  float left;
  float right;
};
PanGains Pan(float position);

// Level measurements, as fractions of full scale.
double Peak(const Samples& samples);
double Rms(const Samples& samples);
double Rms(const Stereo& stereo);

// Scales so that the peak lands at peakDb dBFS (-3: three decibels below full scale); silence
// stays silence.
void Normalise(Samples& samples, double peakDb);

// Scales so that the RMS level lands at rmsDb dBFS.
void SetRms(Stereo& stereo, double rmsDb);

// Rounds off the rare peaks above two thirds of the ceiling so that nothing reaches ceilingDb,
// leaving everything below untouched. It has no memory, so a loop stays seamless.
void SoftLimit(Stereo& stereo, double ceilingDb);

// Drops the tail once it stays below floorDb (negative) relative to the peak, then fades the last
// fadeSeconds to zero so that a one-shot clip always ends in silence.
void TrimTail(Samples& samples, double floorDb, double fadeSeconds);

// Smooth ramps at either end, so a clip starts and stops without a click.
void FadeIn(Samples& samples, double seconds);
void FadeOut(Samples& samples, double seconds);

}  // namespace soundgen
