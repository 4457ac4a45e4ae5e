#include "engine/ui/SpriteMesh.h"

namespace engine {

SpriteMesh::SpriteMesh(DrawContext& context, const Sprite& sprite, Rect frame, Color color,
                       const Affine& toWorld)
    : context_(context), texture_(sprite.texture), frame_(frame), color_(color), toWorld_(toWorld) {
  color_.a *= context.alpha;
  const TextureInfo* t = sprite.texture;
  mapped_ = t && t->width > 0 && t->height > 0;
  if (!mapped_) return;
  bool whole = sprite.source.w <= 0 || sprite.source.h <= 0;
  sourceOrigin_ = whole ? Vec2{} : Vec2{sprite.source.x, sprite.source.y};
  sourceSize_ = sprite.pixelSize();
  textureSize_ = {static_cast<float>(t->width), static_cast<float>(t->height)};
}

Vec2 SpriteMesh::PartOfFrame(Vec2 local) const {
  return {frame_.w != 0 ? (local.x - frame_.x) / frame_.w : 0,
          frame_.h != 0 ? (local.y - frame_.y) / frame_.h : 0};
}

void SpriteMesh::AddTriangle(Vec2 a, Vec2 b, Vec2 c) {
  std::vector<DrawVertex>& vertices = Vertices();
  for (Vec2 p : {a, b, c})
    vertices.push_back(DrawVertex{toWorld_.Apply(p), Uv(PartOfFrame(p)), color_});
}

void SpriteMesh::AddRect(Rect r) {
  Vec2 lo = PartOfFrame({r.x, r.y}), hi = PartOfFrame({r.x + r.w, r.y + r.h});
  AddRect(r, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
}

void SpriteMesh::AddRect(Rect r, Rect part) {
  // The corners share two columns and two rows: each column's and row's share of a corner is
  // worked out once (the products and sums of Affine::Apply, in its order).
  float x[2], y[2], u[2], v[2];
  for (int i = 0; i < 2; ++i) {
    float t = static_cast<float>(i);
    x[i] = r.x + t * r.w;
    y[i] = r.y + t * r.h;
    u[i] = U(part.x + t * part.w);
    v[i] = V(part.y + t * part.h);
  }
  const Affine& m = toWorld_;
  float ax[2] = {m.a * x[0], m.a * x[1]}, bx[2] = {m.b * x[0], m.b * x[1]};
  float cy[2] = {m.c * y[0], m.c * y[1]}, dy[2] = {m.d * y[0], m.d * y[1]};
  // Lower left, lower right, upper right, then lower left, upper right, upper left.
  static constexpr int kColumn[6] = {0, 1, 1, 0, 1, 0}, kRow[6] = {0, 0, 1, 0, 1, 1};
  std::vector<DrawVertex>& vertices = Vertices();
  for (int k = 0; k < 6; ++k) {
    int i = kColumn[k], j = kRow[k];
    vertices.push_back(
        DrawVertex{Vec2{ax[i] + cy[j] + m.tx, bx[i] + dy[j] + m.ty}, Vec2{u[i], v[j]}, color_});
  }
}

Vec2 SpriteMesh::Uv(Vec2 part) const { return {U(part.x), V(part.y)}; }

// Texture coordinates run like the texture's pixel rows: origin top-left, v down.
float SpriteMesh::U(float across) const {
  float f = flipX ? 1 - across : across;
  return mapped_ ? (sourceOrigin_.x + f * sourceSize_.x) / textureSize_.x : f;
}

float SpriteMesh::V(float up) const {
  float f = flipY ? 1 - up : up;
  return mapped_ ? (sourceOrigin_.y + (1 - f) * sourceSize_.y) / textureSize_.y : 1 - f;
}

std::vector<DrawVertex>& SpriteMesh::Vertices() {
  if (!item_) {
    item_ = context_.list.items.size();
    context_.Add(DrawItem::Kind::Triangles).texture = texture_;
  }
  return context_.list.items[*item_].vertices;
}

}  // namespace engine
