#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Resources.h"

namespace engine {

struct DrawVertex {
  Vec2 position;  // world units
  Vec2 uv;        // 0..1 across the texture
  Color color;
  bool operator==(const DrawVertex&) const = default;
};

// One thing to draw: textured (or plain coloured) triangles, or one line of text.
struct DrawItem {
  enum class Kind { Triangles, TextLine };
  Kind kind = Kind::Triangles;
  const TextureInfo* texture = nullptr;  // null: plain colour
  std::vector<DrawVertex> vertices;      // three per triangle

  std::string text;  // UTF-8, one line
  std::string font;
  int fontSize = 0;
  Vec2 textOrigin;      // world position of the line's left end, on its baseline box top
  float textScale = 1;  // world units per font pixel (object scale)
  Color textColor;

  bool clipped = false;
  Rect clip;  // world units
  bool operator==(const DrawItem&) const = default;
};

struct DrawList {
  std::vector<DrawItem> items;
  Color clearColor{0, 0, 0, 1};
  void Clear() { items.clear(); }
  bool operator==(const DrawList&) const = default;
};

// What a renderer component appends to the list, with the clip of the masks above it.
struct DrawContext {
  DrawList& list;
  bool clipped = false;
  Rect clip;
  float alpha = 1;  // product of the canvas-group alphas above

  // A quad from four world corners (lower-left, lower-right, upper-right, upper-left).
  void Quad(const TextureInfo* texture, const Vec2 corners[4], const Vec2 uvs[4], Color color);
  DrawItem& Add(DrawItem item);
};

}  // namespace engine
