#pragma once

#include <cstdint>

#include "Audio.h"

namespace soundgen {

// What a score or an effect asks an instrument to play.
struct NoteEvent {
  double hz = 440.0;
  // How long the note is held; struck instruments may ring on past it.
  double seconds = 0.5;
  // 0..1: louder and, for most instruments, brighter.
  float velocity = 0.8f;
  // Seeds the noise of the attack, so that repeated notes are not identical copies.
  uint64_t seed = 1;
};

// A sound source that renders one note at a time.
class Instrument {
 public:
  virtual ~Instrument() = default;

  // The note from its onset until it has died away.
  virtual Samples Play(const NoteEvent& note) const = 0;
};

}  // namespace soundgen
