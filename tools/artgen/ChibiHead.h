#pragma once

#include "Chibi.h"

// The head of a chibi figure: face, hair and hat, from the front or from behind. Used by the
// full-body routine and by the busts of face icons and portraits.
namespace artgen::chibi {

// The head centred at (0, 0) in the current coordinates, radius look.headRadius.
void drawHead(Painter& p, const Look& look, View view, Eyes eyes, Mouth mouth);
// Hair that hangs behind the shoulders, drawn before the body.
void drawHairBehind(Painter& p, const Look& look, View view);

}  // namespace artgen::chibi
