#include "SoftBass.h"

#include <algorithm>

#include "Envelope.h"
#include "Resonance.h"

namespace soundgen {

Samples SoftBass::Play(const NoteEvent& note) const {
  const double release = 0.07;
  Samples out(SampleCount(std::min(note.seconds, 2.4) + release));
  Partial first(note.hz);
  Partial second(2.0 * note.hz);
  Partial third(3.0 * note.hz);
  // Upper harmonics mostly at the pluck, so the line stays audible on small phone speakers
  // without booming.
  Fall pluck(0.41);
  Fall body(2.4);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsOf(i);
    const double bright = pluck.Next();
    const double tone =
        first.Next() + (0.22 + 0.3 * bright) * second.Next() + 0.25 * bright * third.Next();
    const double amp = Rise(t, 0.005) * body.Next() * Held(t, note.seconds, 0.0, release);
    out[i] = static_cast<float>(note.velocity * amp * tone);
  }
  return out;
}

}  // namespace soundgen
