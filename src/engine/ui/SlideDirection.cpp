/*
 * Converts world points to fractions along a rectangle and fractions back to local coordinates,
 * flipping both for reversed directions so that the two agree.
 */
#include "engine/ui/SlideDirection.h"

#include "engine/GameObject.h"
#include "engine/ui/Axis.h"

namespace engine {

float FractionAt(const GameObject& area, Vec2 world, SlideDirection d) {
  int axis = AxisOf(d);
  Rect r = area.LocalRect();
  float length = RectSize(r, axis);
  if (length <= 0) return 0;
  float t = (Along(area.InverseTransformPoint(world), axis) - RectMin(r, axis)) / length;
  // With a minimum of -50 and length 200, local 100 gives 0.75, or 0.25 when reversed.
  return IsReversed(d) ? 1 - t : t;
}

float CoordinateAt(const GameObject& area, float fraction, SlideDirection d) {
  int axis = AxisOf(d);
  Rect r = area.LocalRect();
  float t = IsReversed(d) ? 1 - fraction : fraction;
  return RectMin(r, axis) + t * RectSize(r, axis);
}

}  // namespace engine
