#pragma once

#include "engine/ui/Collider2D.h"
#include "engine/ui/RendererBehaviour.h"

namespace engine {

// A circle around the offset. It stays round under an uneven scale: its radius grows with the
// larger of the two scale factors.
class CircleCollider2D : public RendererBehaviour<CircleCollider2D, Collider2D> {
 public:
  float radius = 0.5f;

  bool Hit(Vec2 world) const override;
};

}  // namespace engine
