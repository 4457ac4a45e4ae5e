#pragma once

#include "Instrument.h"

namespace soundgen {

// A soft electric piano (two-operator FM): the warm chords under the melodies.
class ElectricPiano : public Instrument {
 public:
  Samples Play(const NoteEvent& note) const override;
};

}  // namespace soundgen
