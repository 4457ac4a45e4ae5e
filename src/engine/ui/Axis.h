#pragma once

#include "engine/Math.h"

namespace engine {

// Axis 0 is x, axis 1 is y: lets the scroll, slider and layout code treat both directions alike.
inline float& Along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float Along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float RectMin(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
inline float RectSize(const Rect& r, int axis) { return axis == 0 ? r.w : r.h; }

}  // namespace engine
