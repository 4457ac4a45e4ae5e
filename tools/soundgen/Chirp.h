#pragma once

#include "Audio.h"

namespace soundgen {

// A sine that glides from one pitch to another in glideSeconds, evenly on a musical scale, and dies
// away by 60 dB in decay seconds: button blips, pops, and bubbles in water and broth.
Samples Chirp(double fromHz, double toHz, double glideSeconds, double decay);

}  // namespace soundgen
