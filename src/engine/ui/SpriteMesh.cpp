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
  for (Vec2 p : {a, b, c}) vertices.push_back(Vertex(p, PartOfFrame(p)));
}

void SpriteMesh::AddRect(Rect r) {
  Vec2 lo = PartOfFrame({r.x, r.y}), hi = PartOfFrame({r.x + r.w, r.y + r.h});
  AddRect(r, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
}

void SpriteMesh::AddRect(Rect r, Rect part) {
  auto corner = [&](float i, float j) {
    return Vertex({r.x + i * r.w, r.y + j * r.h}, {part.x + i * part.w, part.y + j * part.h});
  };
  DrawVertex ll = corner(0, 0), lr = corner(1, 0), ur = corner(1, 1), ul = corner(0, 1);
  std::vector<DrawVertex>& vertices = Vertices();
  vertices.insert(vertices.end(), {ll, lr, ur, ll, ur, ul});
}

DrawVertex SpriteMesh::Vertex(Vec2 local, Vec2 part) const {
  return {toWorld_.Apply(local), Uv(part), color_};
}

Vec2 SpriteMesh::Uv(Vec2 part) const {
  float fx = flipX ? 1 - part.x : part.x;
  float fy = flipY ? 1 - part.y : part.y;
  if (!mapped_) return {fx, 1 - fy};
  // Texture coordinates run like the texture's pixel rows: origin top-left, v down.
  return {(sourceOrigin_.x + fx * sourceSize_.x) / textureSize_.x,
          (sourceOrigin_.y + (1 - fy) * sourceSize_.y) / textureSize_.y};
}

std::vector<DrawVertex>& SpriteMesh::Vertices() {
  if (!item_) {
    item_ = context_.list.items.size();
    context_.Add(DrawItem::Kind::Triangles).texture = texture_;
  }
  return context_.list.items[*item_].vertices;
}

}  // namespace engine
