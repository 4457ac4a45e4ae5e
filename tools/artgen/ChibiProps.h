#pragma once

#include "Chibi.h"

// Small things held in a figure's hands, in the figure's unit coordinates.
namespace artgen::chibi {

// Draws the prop for hands at l and r (viewer's left and right). Props that sit in front of
// the face are drawn after the head, so callers draw this last.
void drawHeldProp(Painter& p, Prop prop, Vec l, Vec r, double tilt);
void drawSteam(Painter& p, double x, double y, double phase);
void drawBubbles(Painter& p, Vec at, int count);
void drawNoseBubble(Painter& p, double x, double y, double size);

}  // namespace artgen::chibi
