#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// An orthographic camera looking at the layout. orthographicSize is half the visible height in
// world units; the viewport is a fraction of the screen, origin at the bottom left.
class Camera : public Behaviour<Camera> {
 public:
  float orthographicSize = 568;
  Rect viewport{0, 0, 1, 1};
  Color backgroundColor{0, 0, 0, 1};

  // Pixel rectangle of the viewport on a screen (origin top-left, y down).
  Rect PixelRect(Vec2 screenSize) const;
  Vec2 ScreenToWorld(Vec2 screenPixel, Vec2 screenSize) const;
  Vec2 WorldToScreen(Vec2 world, Vec2 screenSize) const;
  // World units per screen pixel.
  float WorldPerPixel(Vec2 screenSize) const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace engine
