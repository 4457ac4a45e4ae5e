/*
 * Converts between screen pixels and world units for one camera, which is registered with the
 * world from Awake to OnDestroy.
 */
#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

void Camera::Awake() { world().RegisterCamera(this); }
void Camera::OnDestroy() { world().UnregisterCamera(this); }

Rect Camera::PixelRect(Vec2 screen) const {
  // The viewport counts y from the bottom and pixels from the top, hence the flip: y 0 with height
  // 0.5 on a 1000-pixel screen starts at pixel 500.
  return {viewport.x * screen.x, (1 - viewport.y - viewport.h) * screen.y, viewport.w * screen.x,
          viewport.h * screen.y};
}

float Camera::WorldPerPixel(Vec2 screen) const {
  Rect px = PixelRect(screen);
  // With size 568 and a viewport 1136 pixels high, one pixel is one world unit. An empty viewport
  // gives 1, avoiding a division by zero.
  return px.h > 0 ? 2 * orthographicSize / px.h : 1;
}

Vec2 Camera::ScreenToWorld(Vec2 p, Vec2 screen) const {
  Rect px = PixelRect(screen);
  float k = WorldPerPixel(screen);
  Vec2 centre = gameObject()->position().xy();
  return {centre.x + (p.x - (px.x + px.w / 2)) * k, centre.y - (p.y - (px.y + px.h / 2)) * k};
}

Vec2 Camera::WorldToScreen(Vec2 w, Vec2 screen) const {
  Rect px = PixelRect(screen);
  float k = WorldPerPixel(screen);
  Vec2 centre = gameObject()->position().xy();
  return {px.x + px.w / 2 + (w.x - centre.x) / k, px.y + px.h / 2 - (w.y - centre.y) / k};
}

}  // namespace engine
