#pragma once

#include <string_view>
#include <vector>

#include "Audio.h"

namespace soundgen {

// How one of the game's sound effects is made and levelled.
struct EffectEntry {
  // The game's name for the effect; its clip is SE/<name>.wav.
  std::string_view name;
  Samples (*render)();
  // Peak level in dB below full scale: softer for the small, frequent taps.
  double peakDb = -3.0;
  // A loop is played on a channel that repeats it; it is neither trimmed nor faded.
  bool loops = false;
};

// Every effect, in the order of the game's effect enumeration: an entry's index is its value.
const std::vector<EffectEntry>& EffectCatalogue();

// The effect rendered, trimmed and levelled, ready to be written.
Samples RenderEffect(const EffectEntry& entry);

// Longest one-shot effect, in seconds; longer tails are faded out by then.
inline constexpr double kMaxEffectSeconds = 2.0;

}  // namespace soundgen
