#pragma once

#include <cstdint>
#include <string_view>

#include "Audio.h"
#include "Instrument.h"

namespace soundgen {

// A figure of a jingle: notes written in the melody notation (see Notation.h), played on one
// instrument at a tempo, from the first note until the last has died away.
Samples PlayPhrase(const Instrument& instrument, std::string_view notes, double bpm, uint64_t seed);

}  // namespace soundgen
