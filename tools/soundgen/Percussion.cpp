#include "Percussion.h"

#include <cmath>

#include "Envelope.h"
#include "Filter.h"
#include "Noise.h"
#include "Oscillator.h"

namespace soundgen {

Samples Percussion::Play(const NoteEvent& note) const {
  switch (kind_) {
    case Kind::Kick:
      return Kick(note);
    case Kind::Shaker:
      return Shaker(note);
    case Kind::Clap:
      return Clap(note);
  }
  return {};
}

// A soft, short thump: a sine that drops to its pitch, with no click on top.
Samples Percussion::Kick(const NoteEvent& note) const {
  Samples out(SampleCount(0.32));
  Oscillator body(Oscillator::Shape::Sine);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsOf(i);
    const double hz = note.hz * (1.0 + 1.8 * std::exp(-t / 0.025));
    out[i] = static_cast<float>(note.velocity * Percussive(t, 0.002, 0.3) * body.Next(hz));
  }
  return out;
}

// Beads in a gourd: a band of high noise that swells a little before it fades.
Samples Percussion::Shaker(const NoteEvent& note) const {
  Samples out(SampleCount(0.11));
  Noise noise(note.seed);
  Biquad band(Biquad::Type::BandPass, note.hz, 1.2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double env = Percussive(SecondsOf(i), 0.012, 0.09);
    out[i] = static_cast<float>(note.velocity * env * band.Process(noise.Next()));
  }
  return out;
}

// Hands clapping: three quick bursts of mid noise and a short room tail.
Samples Percussion::Clap(const NoteEvent& note) const {
  Samples out(SampleCount(0.2));
  Noise noise(note.seed);
  Biquad band(Biquad::Type::BandPass, note.hz, 1.4);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsOf(i);
    double env = 0.6 * Percussive(t - 0.021, 0.001, 0.15);
    for (double start : {0.0, 0.007, 0.014}) env += Percussive(t - start, 0.0005, 0.012);
    out[i] = static_cast<float>(note.velocity * env * band.Process(noise.Next()));
  }
  return out;
}

}  // namespace soundgen
