#pragma once

#include <memory>
#include <vector>

#include "Audio.h"
#include "Instrument.h"
#include "Notation.h"

namespace soundgen {

// One instrument's part in a piece, and where it sits in the mix.
struct Track {
  std::shared_ptr<const Instrument> instrument;
  std::vector<Note> notes;
  float gain = 1.0f;
  // -1 left .. 1 right.
  float pan = 0.0f;
  // How much of the part goes to the room.
  float reverb = 0.2f;
};

// A piece of music that loops: a tempo, a metre, a whole number of bars and the parts.
struct Score {
  double bpm = 90.0;
  int beatsPerBar = 4;
  int bars = 8;
  std::vector<Track> tracks;
  double roomFeedback = 0.78;
  double roomDamping = 0.45;
  float roomWet = 0.5f;
};

// Samples in one bar; throws std::invalid_argument unless the tempo makes that a whole number,
// since the loop must be exactly its bars long to keep time on every pass.
std::size_t BarSamples(const Score& score);

// The piece as a seamless loop, exactly bars long: notes (and the room's echoes) that ring past
// the end are heard at the start, as they are from the second pass on.
// Throws std::invalid_argument for a note that starts outside the loop.
Stereo RenderLoop(const Score& score);

}  // namespace soundgen
