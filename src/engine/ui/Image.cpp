#include "engine/ui/Image.h"

#include <algorithm>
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

}  // namespace

void Image::SetSprite(std::string_view name) { sprite = world().resources().GetSprite(name); }

void Image::SetNativeSize() {
  if (activeSprite().valid()) gameObject()->size = activeSprite().pixelSize();
}

Rect Image::DrawnRect() const {
  Rect r = gameObject()->LocalRect();
  Vec2 px = activeSprite().pixelSize();
  if (!preserveAspect || px.x <= 0 || px.y <= 0 || r.w <= 0 || r.h <= 0) return r;
  // Shrink one side so the picture keeps its shape; the rectangle's pivot stays put.
  float k = std::min(r.w / px.x, r.h / px.y);
  float w = px.x * k, h = px.y * k;
  Vec2 pivot = gameObject()->pivot;
  return {r.x + (r.w - w) * pivot.x, r.y + (r.h - h) * pivot.y, w, h};
}

void Image::Draw(DrawContext& context) const {
  Rect r = DrawnRect();
  SpriteMesh mesh(activeSprite(), r, DrawColor(), gameObject()->LocalToWorld());
  if (type == Type::Filled)
    AddFill(mesh, r, std::clamp(fillAmount, 0.f, 1.f));
  else
    mesh.AddRect(r);
  mesh.Emit(context);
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

}  // namespace engine
