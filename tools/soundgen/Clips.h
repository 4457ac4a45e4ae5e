#pragma once

#include <string>
#include <vector>

#include "WavWriter.h"

namespace soundgen {

// One file of the game's audio folder.
struct Clip {
  // Relative to the audio folder: "SE/COIN.wav", "BGM/MAIN.wav".
  std::string path;
  Bytes wav;
  // Played on a repeating channel, so its end must flow into its start.
  bool loops = false;
};

// Every clip the game loads: the effects in enumeration order, then the music tracks in theirs.
// The same bytes on every run.
std::vector<Clip> RenderClips();

// Music sits a little below the effects in loudness, so that effects stand out above it, and
// never peaks above a little below the effects' peaks.
inline constexpr double kMusicRmsDb = -21.0;
inline constexpr double kMusicPeakDb = -4.0;

}  // namespace soundgen
