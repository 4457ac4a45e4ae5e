#include "engine/ui/SpriteMesh.h"

namespace engine {

SpriteMesh::SpriteMesh(const Sprite& sprite, Rect frame, Color color, const Affine& toWorld)
    : sprite_(sprite), frame_(frame), color_(color), toWorld_(toWorld) {}

void SpriteMesh::AddTriangle(Vec2 a, Vec2 b, Vec2 c) { points_.insert(points_.end(), {a, b, c}); }

void SpriteMesh::AddRect(Rect r) {
  Vec2 ll{r.x, r.y}, lr{r.x + r.w, r.y}, ur{r.x + r.w, r.y + r.h}, ul{r.x, r.y + r.h};
  AddTriangle(ll, lr, ur);
  AddTriangle(ll, ur, ul);
}

Vec2 SpriteMesh::Uv(Vec2 local) const {
  // Fraction across the sprite, y up as the layout is.
  float fx = frame_.w != 0 ? (local.x - frame_.x) / frame_.w : 0;
  float fy = frame_.h != 0 ? (local.y - frame_.y) / frame_.h : 0;
  if (flipX) fx = 1 - fx;
  if (flipY) fy = 1 - fy;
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
  DrawItem item;
  item.texture = sprite_.texture;
  item.vertices.reserve(points_.size());
  for (Vec2 p : points_) item.vertices.push_back({toWorld_.Apply(p), Uv(p), color});
  context.Add(std::move(item));
}

}  // namespace engine
