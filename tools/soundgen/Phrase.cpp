/*
 * Parses the notes in bars of four beats, plays each on the instrument and mixes it in at its
 * start time.
 */
#include "Phrase.h"

#include <cmath>

#include "Mixing.h"
#include "Notation.h"

namespace soundgen {

Samples PlayPhrase(const Instrument& instrument, std::string_view notes, double bpm,
                   uint64_t seed) {
  const double secondsPerBeat = 60.0 / bpm;
  Samples out;
  for (const Note& note : ParseMelody(notes, 4)) {
    // Each note, chord notes included, takes the next seed, so repeated notes can differ in their
    // noise.
    const Samples sound = instrument.Play({.hz = MidiToHz(note.midi),
                                           .seconds = note.beats * secondsPerBeat,
                                           .velocity = note.velocity,
                                           .seed = seed++});
    MixInto(out, sound, SampleCount(note.beat * secondsPerBeat));
  }
  return out;
}

}  // namespace soundgen
