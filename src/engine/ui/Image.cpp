#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/SpriteMesh.h"

namespace engine {
namespace {

constexpr float kDegrees = 3.14159265358979f / 180.f;

// The point where a ray from the centre of the square [-1, 1]² at `degrees` leaves it.
Vec2 SquareEdge(float degrees) {
  float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
  float m = std::max(std::fabs(c), std::fabs(s));
  return {c / m, s / m};
}

// The four cuts of one axis of a nine-slice: its start, the ends of the two borders, its end.
// Borders that do not fit together in `length` are shrunk in proportion.
std::array<float, 4> SliceCuts(float start, float length, float low, float high) {
  low = std::max(low, 0.f);
  high = std::max(high, 0.f);
  float k = low + high > length ? length / (low + high) : 1;
  return {start, start + low * k, start + length - high * k, start + length};
}

float ShareOf(float pixels, float size) { return size > 0 ? pixels / size : 0; }

}  // namespace

void Image::SetSprite(std::string_view name) { sprite = world().resources().GetSprite(name); }

void Image::SetNativeSize() {
  if (activeSprite().valid()) gameObject()->size = activeSprite().pixelSize();
}

Rect Image::DrawnRect() const {
  Rect r = gameObject()->LocalRect();
  Vec2 px = activeSprite().pixelSize();
  if (type == Type::Sliced || !preserveAspect || px.x <= 0 || px.y <= 0 || r.w <= 0 || r.h <= 0)
    return r;
  // Shrink one side so the picture keeps its shape; the rectangle's pivot stays put.
  float k = std::min(r.w / px.x, r.h / px.y);
  float w = px.x * k, h = px.y * k;
  Vec2 pivot = gameObject()->pivot;
  return {r.x + (r.w - w) * pivot.x, r.y + (r.h - h) * pivot.y, w, h};
}

void Image::Draw(DrawContext& context) const {
  const GameObject& o = *gameObject();
  Drawn now{context.toWorld, fillAmount,     DrawColor(), context.alpha, activeSprite(),
            o.size,          o.pivot,        type,        fillMethod,    fillOrigin,
            fillClockwise,   preserveAspect, fillCenter,  border};
  if (drawn_.Repeat(context, now)) return;
  size_t itemsBefore = context.list.items.size();
  Rect r = DrawnRect();
  SpriteMesh mesh(context, activeSprite(), r, DrawColor(), context.toWorld);
  switch (type) {
    case Type::Simple:
      mesh.AddRect(r);
      break;
    case Type::Filled:
      AddFill(mesh, r, std::clamp(fillAmount, 0.f, 1.f));
      break;
    case Type::Sliced:
      AddSliced(mesh, r);
      break;
  }
  drawn_.Keep(context, itemsBefore);
}

void Image::AddFill(SpriteMesh& mesh, Rect r, float amount) const {
  if (amount <= 0) return;
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      float w = r.w * amount;
      mesh.AddRect({fillOrigin == 1 ? r.x + r.w - w : r.x, r.y, w, r.h});
      break;
    }
    case FillMethod::Vertical: {
      float h = r.h * amount;
      mesh.AddRect({r.x, fillOrigin == 1 ? r.y + r.h - h : r.y, r.w, h});
      break;
    }
    case FillMethod::Radial360:
      AddRadialFill(mesh, r, amount);
      break;
  }
}

void Image::AddRadialFill(SpriteMesh& mesh, Rect r, float amount) const {
  // A fan from the centre, swept in the unit square so that a quarter of the fill is a quarter
  // of the rectangle; the square's corners become fan points wherever the sweep passes them.
  static const float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  float start = kStart[std::clamp(fillOrigin, 0, 3)];
  float dir = fillClockwise ? -1.f : 1.f;
  float end = start + dir * 360 * amount;
  std::vector<float> angles{start};
  float k = dir > 0 ? std::floor((start - 45) / 90) + 1 : std::ceil((start - 45) / 90) - 1;
  for (float corner = 45 + 90 * k; dir * (end - corner) > 0; corner += 90 * dir)
    angles.push_back(corner);
  angles.push_back(end);

  auto local = [&](Vec2 q) { return Vec2{r.x + (q.x + 1) / 2 * r.w, r.y + (q.y + 1) / 2 * r.h}; };
  Vec2 centre = local({0, 0});
  for (size_t i = 0; i + 1 < angles.size(); ++i)
    mesh.AddTriangle(centre, local(SquareEdge(angles[i])), local(SquareEdge(angles[i + 1])));
}

void Image::AddSliced(SpriteMesh& mesh, Rect r) const {
  // The same cuts on the rectangle (local units) and across the sprite (shares of it): a sprite
  // smaller than its own borders gets them shrunk as a small rectangle does. Without a sprite
  // the borders still shape the coloured frame.
  Vec2 px = activeSprite().pixelSize();
  auto xs = SliceCuts(r.x, r.w, border.left, border.right);
  auto ys = SliceCuts(r.y, r.h, border.bottom, border.top);
  auto us = SliceCuts(0, 1, ShareOf(border.left, px.x), ShareOf(border.right, px.x));
  auto vs = SliceCuts(0, 1, ShareOf(border.bottom, px.y), ShareOf(border.top, px.y));
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !fillCenter) continue;
      Rect piece{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      // A border of zero width, or a middle squeezed out by the corners, has nothing to draw.
      if (piece.w <= 0 || piece.h <= 0) continue;
      mesh.AddRect(piece,
                   {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]});
    }
}

}  // namespace engine
