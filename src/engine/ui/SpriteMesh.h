#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Render.h"
#include "engine/Resources.h"

namespace engine {

// The triangles of one sprite drawing, one item of the context's list, made at the first
// triangle (no item without any). Points are given in the object's local units; `frame` is the
// local rectangle the whole sprite covers, which decides the texture coordinates of every
// point, so a partial shape (a fill) shows the matching part of the picture.
class SpriteMesh {
 public:
  SpriteMesh(DrawContext& context, const Sprite& sprite, Rect frame, Color color,
             const Affine& toWorld);

  // Mirror the picture within its frame; set them before adding shapes.
  bool flipX = false;
  bool flipY = false;

  void AddTriangle(Vec2 a, Vec2 b, Vec2 c);
  void AddRect(Rect local);
  // A rectangle that shows `part` of the sprite (in fractions of it, y up) wherever it lies:
  // the pieces of a nine-slice picture stretch their own part of the texture, not the frame's.
  void AddRect(Rect local, Rect part);

 private:
  Vec2 PartOfFrame(Vec2 local) const;
  Vec2 Uv(Vec2 part) const;
  float U(float across) const;  // from the share across the sprite
  float V(float up) const;      // from the share up it
  std::vector<DrawVertex>& Vertices();

  DrawContext& context_;
  const TextureInfo* texture_;
  Rect frame_;
  Color color_;  // with the context's alpha
  Affine toWorld_;
  // Where the sprite lies in its texture, in pixels (texture coordinates without a texture
  // size are the sprite's own fractions).
  bool mapped_ = false;
  Vec2 sourceOrigin_;
  Vec2 sourceSize_;
  Vec2 textureSize_;
  std::optional<size_t> item_;  // where the item is in the list, once made
};

}  // namespace engine
