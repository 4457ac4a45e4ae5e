#include "ElectricPiano.h"

#include <algorithm>
#include <cmath>

#include "Envelope.h"
#include "Resonance.h"

namespace soundgen {

Samples ElectricPiano::Play(const NoteEvent& note) const {
  const double decay = 3.2 * std::pow(262.0 / note.hz, 0.4);
  const double release = 0.3;
  Samples out(SampleCount(std::min(note.seconds, decay) + release));
  const double w = kTwoPi * note.hz / kSampleRate;
  Partial modulator(note.hz);
  // A faint high partial at the onset: the "tine" of the struck rod.
  Partial tine(7.0 * note.hz);
  Fall tineFall(0.2);
  // The modulation index falls quickly: a bell-like onset that mellows into a round tone.
  Fall brightness(1.5);
  Fall body(decay);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsOf(i);
    const double index = note.velocity * (1.5 * brightness.Next() + 0.3);
    const double tone = std::sin(w * i + index * modulator.Next()) +
                        0.06 * note.velocity * tineFall.Next() * tine.Next();
    const double amp = Rise(t, 0.003) * body.Next() * Held(t, note.seconds, 0.0, release);
    out[i] = static_cast<float>(note.velocity * amp * tone);
  }
  return out;
}

}  // namespace soundgen
