#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Graphic::RaycastTarget() const {
  return raycastTarget && CanvasGroup::RaycastsAllowed(*gameObject());
}

bool Graphic::Hit(Vec2 world) const {
  const GameObject& o = *gameObject();
  // An element without area cannot be touched, even exactly on its pivot.
  if (o.size.x <= 0 || o.size.y <= 0) return false;
  return o.LocalRect().Contains(o.InverseTransformPoint(world));
}

}  // namespace engine
