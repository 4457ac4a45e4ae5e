#pragma once

#include "Instrument.h"

namespace soundgen {

// The light kit of the music. The note's pitch tunes each sound: the body of the kick, the band
// centre of the shaker and of the clap.
class Percussion : public Instrument {
 public:
  enum class Kind { Kick, Shaker, Clap };

  explicit Percussion(Kind kind) : kind_(kind) {}

  Samples Play(const NoteEvent& note) const override;

 private:
  Samples Kick(const NoteEvent& note) const;
  Samples Shaker(const NoteEvent& note) const;
  Samples Clap(const NoteEvent& note) const;

  Kind kind_;
};

}  // namespace soundgen
