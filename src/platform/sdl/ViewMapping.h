#pragma once

#include "engine/Math.h"

namespace engine {
class World;
}

namespace sdl {

// How the world's units land on the window's pixels for one frame: the main camera's viewport
// (the letterbox) and its scale. Pixels have their origin at the top left, y down.
class ViewMapping {
 public:
  // The main camera's view on an output of `screen` pixels. Without a camera the world is
  // shown one unit a pixel, centred on the output.
  static ViewMapping Of(const engine::World& world, engine::Vec2 screen);
  ViewMapping(engine::Vec2 cameraCentre, engine::Rect viewport, float worldPerPixel);

  engine::Vec2 ToPixels(engine::Vec2 world) const;
  // A world rectangle as pixels: (x, y) its top-left corner, edges on whole pixels.
  engine::Rect ToPixels(const engine::Rect& world) const;
  // The viewport in pixels, (x, y) its top-left corner.
  const engine::Rect& viewport() const { return viewport_; }
  float worldPerPixel() const { return worldPerPixel_; }
  bool operator==(const ViewMapping&) const = default;

 private:
  engine::Vec2 centre_;
  engine::Rect viewport_;
  float worldPerPixel_;
};

}  // namespace sdl
