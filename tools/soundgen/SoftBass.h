#pragma once

#include "Instrument.h"

namespace soundgen {

// A round, lightly plucked bass, closer to an upright than to a synthesiser.
class SoftBass : public Instrument {
 public:
  Samples Play(const NoteEvent& note) const override;
};

}  // namespace soundgen
