#pragma once

#include <cmath>

namespace engine {

// Canvas and world share one space: units of the 640 x 1136 layout, origin at the centre, y up.
struct Vec2 {
  float x = 0;
  float y = 0;

  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  bool operator==(const Vec3&) const = default;
  Vec2 xy() const { return {x, y}; }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  bool operator==(const Color&) const = default;
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static Color Rgb(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
};

// Axis-aligned rectangle: (x, y) is the lower-left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  bool operator==(const Rect&) const = default;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Rect Intersect(const Rect& o) const;
  Vec2 Center() const { return {x + w / 2, y + h / 2}; }
};

inline Rect Rect::Intersect(const Rect& o) const {
  float x0 = std::fmax(x, o.x), y0 = std::fmax(y, o.y);
  float x1 = std::fmin(x + w, o.x + o.w), y1 = std::fmin(y + h, o.y + o.h);
  return {x0, y0, std::fmax(0.f, x1 - x0), std::fmax(0.f, y1 - y0)};
}

// A 2D affine map (rotation, scale, translation): p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  bool operator==(const Affine&) const = default;
  static Affine Make(Vec2 translation, float rotationDegrees, Vec2 scale);
  Affine operator*(const Affine& o) const;  // this after o
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine Inverse() const;
};

inline Affine Affine::Make(Vec2 t, float deg, Vec2 s) {
  // Most objects are not turned: the cosine of 0 is 1 and its sine 0 (of the same sign).
  if (deg == 0) return {s.x, deg * s.x, -deg * s.y, s.y, t.x, t.y};
  float r = deg * 3.14159265358979f / 180.f;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

inline Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

inline Affine Affine::Inverse() const {
  float det = a * d - b * c;
  if (det == 0) return {};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
