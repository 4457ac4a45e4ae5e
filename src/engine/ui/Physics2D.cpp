/*
 * Goes through the world's raycast hits in the order given, passing over renderers that are not
 * colliders.
 */
#include "engine/ui/Physics2D.h"

#include "engine/World.h"
#include "engine/ui/Collider2D.h"

namespace engine {

GameObject* OverlapPoint(const World& world, Vec2 worldPoint) {
  for (Renderer* hit : world.RaycastAll(worldPoint))
    if (dynamic_cast<Collider2D*>(hit)) return hit->gameObject();
  return nullptr;
}

}  // namespace engine
