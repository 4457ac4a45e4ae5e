/*
 * Projects the corners of floor, wall and box patches into texture pixels and passes them to the
 * painter as a path, which the caller must then fill or stroke, except for box, which paints its
 * three visible faces itself.
 */
#include "Projection.h"

namespace artgen {

void RoomPen::quad(layout::Point q0, layout::Point q1, layout::Point q2, layout::Point q3) {
  p_.polygon({q0.x, q0.y, q1.x, q1.y, q2.x, q2.y, q3.x, q3.y});
}

void RoomPen::floorRect(double a0, double b0, double a1, double b1, double h) {
  quad(at(a0, b0, h), at(a1, b0, h), at(a1, b1, h), at(a0, b1, h));
}

void RoomPen::leftWallRect(double b, double a0, double a1, double h0, double h1) {
  quad(at(a0, b, h0), at(a1, b, h0), at(a1, b, h1), at(a0, b, h1));
}

void RoomPen::rightWallRect(double a, double b0, double b1, double h0, double h1) {
  quad(at(a, b0, h0), at(a, b1, h0), at(a, b1, h1), at(a, b0, h1));
}

void RoomPen::box(double a0, double b0, double a1, double b1, double h0, double h1, const Rgb& c) {
  // The faces seen are the ones at the larger a (towards down-left) and larger b.
  quad(at(a1, b0, h0), at(a1, b1, h0), at(a1, b1, h1), at(a1, b0, h1));
  p_.fillOutlined(c.darker(0.18), 1.8);
  quad(at(a0, b1, h0), at(a1, b1, h0), at(a1, b1, h1), at(a0, b1, h1));
  p_.fillOutlined(c.darker(0.06), 1.8);
  // The top comes last so that its outline lies over the upper edges of both sides.
  floorRect(a0, b0, a1, b1, h1);
  p_.fillOutlined(c.lighter(0.12), 1.8);
}

}  // namespace artgen
