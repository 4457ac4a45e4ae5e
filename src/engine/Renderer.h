#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Render.h"

namespace engine {

struct PointerEvent;

// A component that draws. The world walks the active hierarchy in scene order (children after
// their parent, later siblings on top) and asks each enabled renderer to draw. A renderer
// may also clip its object's children (a mask) and take part in pointer hit tests.
class Renderer : public Component {
 public:
  int sortingOrder = 0;  // groups drawing: lower orders are drawn first, then scene order

  virtual void Draw(DrawContext& context) const = 0;
  // A mask: the children of this object are clipped to the returned world rectangle.
  virtual bool ClipsChildren() const { return false; }
  virtual Rect ChildClip() const { return {}; }
  // Hit tests for pointer events: does this renderer catch a pointer at `world`?
  virtual bool RaycastTarget() const { return false; }
  virtual bool Hit(Vec2 /*world*/) const { return false; }
  // Multiplies the alpha of everything below (a canvas group).
  virtual float GroupAlpha() const { return 1; }
};

}  // namespace engine
