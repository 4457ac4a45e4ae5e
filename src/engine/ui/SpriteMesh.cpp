#include "engine/ui/SpriteMesh.h"

namespace engine {

SpriteMesh::SpriteMesh(const Sprite& sprite, Rect frame, Color color, const Affine& toWorld)
    : sprite_(sprite), frame_(frame), color_(color), toWorld_(toWorld) {}

Vec2 SpriteMesh::PartOfFrame(Vec2 local) const {
  return {frame_.w != 0 ? (local.x - frame_.x) / frame_.w : 0,
          frame_.h != 0 ? (local.y - frame_.y) / frame_.h : 0};
}

void SpriteMesh::AddTriangle(Vec2 a, Vec2 b, Vec2 c) {
  for (Vec2 p : {a, b, c}) points_.push_back({p, PartOfFrame(p)});
}

void SpriteMesh::AddRect(Rect r) {
  Vec2 lo = PartOfFrame({r.x, r.y}), hi = PartOfFrame({r.x + r.w, r.y + r.h});
  AddRect(r, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
}

void SpriteMesh::AddRect(Rect r, Rect part) {
  auto corner = [&](float i, float j) {
    return Point{{r.x + i * r.w, r.y + j * r.h}, {part.x + i * part.w, part.y + j * part.h}};
  };
  Point ll = corner(0, 0), lr = corner(1, 0), ur = corner(1, 1), ul = corner(0, 1);
  points_.insert(points_.end(), {ll, lr, ur, ll, ur, ul});
}

Vec2 SpriteMesh::Uv(Vec2 part) const {
  float fx = flipX ? 1 - part.x : part.x;
  float fy = flipY ? 1 - part.y : part.y;
  const TextureInfo* t = sprite_.texture;
  if (!t || t->width <= 0 || t->height <= 0) return {fx, 1 - fy};
  // Texture coordinates run like the texture's pixel rows: origin top-left, v down.
  Vec2 px = sprite_.pixelSize();
  bool whole = sprite_.source.w <= 0 || sprite_.source.h <= 0;
  float sx = whole ? 0 : sprite_.source.x, sy = whole ? 0 : sprite_.source.y;
  return {(sx + fx * px.x) / static_cast<float>(t->width),
          (sy + (1 - fy) * px.y) / static_cast<float>(t->height)};
}

void SpriteMesh::Emit(DrawContext& context) const {
  if (points_.empty()) return;
  Color color = color_;
  color.a *= context.alpha;
  DrawItem& item = context.Add(DrawItem::Kind::Triangles);
  item.texture = sprite_.texture;
  item.vertices.reserve(points_.size());
  for (const Point& p : points_)
    item.vertices.push_back({toWorld_.Apply(p.local), Uv(p.part), color});
}

}  // namespace engine
