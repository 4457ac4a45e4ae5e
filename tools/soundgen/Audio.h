#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace soundgen {

// Every clip the game loads is rendered at this rate.
inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

// A mono signal, nominally in [-1, 1].
using Samples = std::vector<float>;

// A stereo signal as two channels of equal length.
struct Stereo {
  Samples left;
  Samples right;
};

// Sample count for a duration, rounded to the nearest sample.
inline std::size_t SampleCount(double seconds) {
  return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double SecondsOf(std::size_t samples) { return static_cast<double>(samples) / kSampleRate; }

// Frequency of a MIDI note number (69 = A4 = 440 Hz), fractional numbers allowed for bends.
inline double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

inline double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

}  // namespace soundgen
