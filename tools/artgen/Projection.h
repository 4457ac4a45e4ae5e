#pragma once

#include "Layout.h"
#include "Painter.h"

// Drawing room-space shapes into a texture: floor points (a, b, h) become texture pixels,
// given the canvas point at the texture's centre.
namespace artgen {

class RoomPen {
 public:
  RoomPen(Painter& p, layout::Point centre, double w, double h)
      : p_(p), centre_(centre), w_(w), h_(h) {}

  layout::Point at(double a, double b, double h = 0) const {
    return layout::canvasToPixel(layout::floorToCanvas(a, b, h), centre_, w_, h_);
  }
  layout::Point canvas(double x, double y) const {
    return layout::canvasToPixel({x, y}, centre_, w_, h_);
  }
  // A four-cornered patch of a wall or floor, as a path.
  void quad(layout::Point q0, layout::Point q1, layout::Point q2, layout::Point q3);
  // Patch of the floor plane at height h.
  void floorRect(double a0, double b0, double a1, double b1, double h = 0);
  // Patch of the kitchen wall (b fixed) or the entrance wall (a fixed).
  void leftWallRect(double b, double a0, double a1, double h0, double h1);
  void rightWallRect(double a, double b0, double b1, double h0, double h1);
  // A box standing on the floor: top and the two faces towards the viewer.
  void box(double a0, double b0, double a1, double b1, double h0, double h1, const Rgb& c);

  Painter& painter() const { return p_; }

 private:
  Painter& p_;
  layout::Point centre_;
  double w_, h_;
};

}  // namespace artgen
