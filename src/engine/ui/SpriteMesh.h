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
  // A rectangle that shows `part` of the sprite (in fractions of it, y up) wherever it lies:
  // the pieces of a nine-slice picture stretch their own part of the texture, not the frame's.
  void AddRect(Rect local, Rect part);
  // Appends the triangles as one item of the list, in world units (nothing if there are none).
  void Emit(DrawContext& context) const;

 private:
  struct Point {
    Vec2 local;
    Vec2 part;  // fraction across the sprite, y up as the layout is
  };
  Vec2 PartOfFrame(Vec2 local) const;
  Vec2 Uv(Vec2 part) const;

  Sprite sprite_;
  Rect frame_;
  Color color_;
  Affine toWorld_;
  std::vector<Point> points_;
};

}  // namespace engine
