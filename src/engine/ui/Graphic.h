#pragma once

#include "engine/Renderer.h"

namespace engine {

// Base of the user-interface renderers (images, labels): a coloured element drawn over its
// object's rectangle that, as a raycast target, catches the pointer inside that rectangle
// as the object's transform places it.
class Graphic : public Renderer {
 public:
  Color color;
  bool raycastTarget = true;
  // Multiplied into `color` when drawing; a button's transition sets it for its states, so the
  // authored colour survives pressing and disabling.
  Color stateTint;

  bool RaycastTarget() const override;
  bool Hit(Vec2 world) const override;

 protected:
  // The colour to draw with, before the canvas-group alpha.
  Color DrawColor() const { return color * stateTint; }
};

}  // namespace engine
