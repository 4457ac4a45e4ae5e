#pragma once

#include "Score.h"

namespace soundgen {

// The two music tracks of the game, both in C major so that jingles sit well over either.

// The diner on an ordinary day: calm and homely, a koto-like tune over soft piano chords.
Score MainTheme();

// Fever time: the same warmth, twice as lively, for the rush of customers.
Score FeverTheme();

}  // namespace soundgen
