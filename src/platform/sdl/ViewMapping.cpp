/*
 * Converts world positions, with y up, to window pixels, with y down, through the camera's centre,
 * viewport and scale.
 */
#include "platform/sdl/ViewMapping.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace sdl {

using engine::Rect;
using engine::Vec2;

ViewMapping ViewMapping::Of(const engine::World& world, Vec2 screen) {
  if (const engine::Camera* camera = world.mainCamera())
    return ViewMapping(camera->gameObject()->position().xy(), camera->PixelRect(screen),
                       camera->WorldPerPixel(screen));
  return ViewMapping({}, {0, 0, screen.x, screen.y}, 1);
}

ViewMapping::ViewMapping(Vec2 cameraCentre, Rect viewport, float worldPerPixel)
    : centre_(cameraCentre), viewport_(viewport), worldPerPixel_(worldPerPixel) {}

Vec2 ViewMapping::ToPixels(Vec2 world) const {
  // With a 450 by 800 viewport at the origin, the camera at (0, 0) and 2 units a pixel, (100, 200)
  // lands on (225 + 50, 400 - 100) = (275, 300).
  return {viewport_.x + viewport_.w / 2 + (world.x - centre_.x) / worldPerPixel_,
          viewport_.y + viewport_.h / 2 - (world.y - centre_.y) / worldPerPixel_};
}

Rect ViewMapping::ToPixels(const Rect& world) const {
  Vec2 topLeft = ToPixels(Vec2{world.x, world.y + world.h});
  Vec2 bottomRight = ToPixels(Vec2{world.x + world.w, world.y});
  // The edges are rounded, not the size, so rectangles sharing an edge leave no gap: 10.4 to 20.6
  // becomes 10 to 21, 11 wide.
  float x0 = std::round(topLeft.x), y0 = std::round(topLeft.y);
  return {x0, y0, std::round(bottomRight.x) - x0, std::round(bottomRight.y) - y0};
}

}  // namespace sdl
