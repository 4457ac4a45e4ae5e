/*
 * Takes the world point into the object's local space and tests it there against an upright box
 * whose centre is `offset`.
 */
#include "engine/ui/BoxCollider2D.h"

#include "engine/GameObject.h"

namespace engine {

bool BoxCollider2D::Hit(Vec2 world) const {
  Vec2 local = gameObject()->InverseTransformPoint(world);
  Rect box{offset.x - size.x / 2, offset.y - size.y / 2, size.x, size.y};
  return box.Contains(local);
}

}  // namespace engine
