#pragma once

#include "engine/Math.h"

namespace engine {

class GameObject;

// The way a slider or scroll bar grows from its minimum to its maximum.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

inline int AxisOf(SlideDirection d) {
  return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1;
}
inline bool IsReversed(SlideDirection d) {
  return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

// How far along `area`'s rectangle, in `d`, a world point lies: 0 at the start, 1 at the end
// (not clamped).
float FractionAt(const GameObject& area, Vec2 world, SlideDirection d);
// The local coordinate, on the axis of `d`, of the point at `fraction` along `area`'s rectangle.
float CoordinateAt(const GameObject& area, float fraction, SlideDirection d);

}  // namespace engine
