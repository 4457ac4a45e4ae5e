#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Render.h"
#include "engine/Resources.h"

namespace engine {

// The triangles of one sprite drawing. Points are given in the object's local units; `frame`
// is the local rectangle the whole sprite covers, which decides the texture coordinates of
// every point, so a partial shape (a fill) shows the matching part of the picture.
class SpriteMesh {
 public:
  SpriteMesh(const Sprite& sprite, Rect frame, Color color, const Affine& toWorld);

  bool flipX = false;
  bool flipY = false;

  void AddTriangle(Vec2 a, Vec2 b, Vec2 c);
  void AddRect(Rect local);
  // Appends the triangles as one item of the list, in world units (nothing if there are none).
  void Emit(DrawContext& context) const;

 private:
  Vec2 Uv(Vec2 local) const;

  Sprite sprite_;
  Rect frame_;
  Color color_;
  Affine toWorld_;
  std::vector<Vec2> points_;
};

}  // namespace engine
