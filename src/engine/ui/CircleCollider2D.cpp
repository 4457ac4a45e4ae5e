/*
 * Tests in world space: 0.5 under a scale of (2, -3) reaches 1.5, the absolute values keeping a
 * mirrored object's radius positive.
 */
#include "engine/ui/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

bool CircleCollider2D::Hit(Vec2 world) const {
  const GameObject& o = *gameObject();
  Vec2 scale = o.lossyScale();
  float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return (world - o.TransformPoint(offset)).Length() <= r;
}

}  // namespace engine
