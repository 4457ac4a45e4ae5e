#pragma once

#include "Instrument.h"

namespace soundgen {

// A small, friendly horn section (filtered saws that brighten as they swell): fanfares.
class Brass : public Instrument {
 public:
  Samples Play(const NoteEvent& note) const override;
};

}  // namespace soundgen
