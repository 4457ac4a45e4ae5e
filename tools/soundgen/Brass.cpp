/*
 * Renders one note by mixing two detuned saws, passing them through a low-pass filter that is
 * retuned on every sample, and scaling the result by velocity and envelope.
 */
#include "Brass.h"

#include <algorithm>
#include <cmath>

#include "Envelope.h"
#include "Filter.h"
#include "Oscillator.h"

namespace soundgen {

Samples Brass::Play(const NoteEvent& note) const {
  const double release = 0.14;
  Samples out(SampleCount(note.seconds + release));
  Oscillator a(Oscillator::Shape::Saw, 0.0);
  Oscillator b(Oscillator::Shape::Saw, 0.37);
  Oscillator vibrato(Oscillator::Shape::Sine);
  Biquad tone(Biquad::Type::LowPass, note.hz);
  // Six cents up for one saw and down for the other: at 440 Hz they sound near 441.5 and 438.5,
  // beating about three times a second.
  const double detune = std::pow(2.0, 6.0 / 1200.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsOf(i);
    // Vibrato comes in only on held notes, as a player would add it.
    const double depth = 0.004 * std::min(1.0, std::max(0.0, (t - 0.25) / 0.3));
    const double hz = note.hz * (1.0 + depth * vibrato.Next(5.2));
    const double swell = Held(t, note.seconds, 0.035, release);
    // With velocity and swell at 1, the cutoff settles from the brighter attack towards 1.2 + 4.5
    // * 0.7 = 4.35 times the note's pitch.
    tone.Tune(note.hz * (1.2 + 4.5 * note.velocity * swell * (0.7 + 0.3 * std::exp(-t / 0.15))),
              0.8);
    const double raw = 0.5 * (a.Next(hz * detune) + b.Next(hz / detune));
    out[i] = static_cast<float>(note.velocity * swell * tone.Process(static_cast<float>(raw)));
  }
  return out;
}

}  // namespace soundgen
