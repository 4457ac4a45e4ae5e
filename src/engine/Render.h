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
  // Defaulted in Render.cpp: a constructor of its own spares each new item a zeroing of all of
  // it before the initialisers below run (a list makes many items every frame).
  DrawItem();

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

// The items of one frame, in draw order. A list refilled every frame keeps the storage of its
// items (vertices, texts) and gives it to the next frame's items, in the same order, so that
// they rarely allocate.
struct DrawList {
  std::vector<DrawItem> items;
  Color clearColor{0, 0, 0, 1};

  void Clear();
  // A new, empty item of that kind at the end of the list.
  DrawItem& Append(DrawItem::Kind kind);
  // The same items and colour; the storage kept aside does not count.
  bool operator==(const DrawList& other) const;

 private:
  // The storage of the items before the last Clear: shapes' vertices, text lines' texts.
  std::vector<std::vector<DrawVertex>> spareVertices_;
  std::vector<std::string> spareTexts_;
  size_t verticesTaken_ = 0;
  size_t textsTaken_ = 0;
};

// What a renderer component appends to the list, with the clip of the masks above it.
struct DrawContext {
  DrawList& list;
  bool clipped = false;
  Rect clip;
  float alpha = 1;  // product of the canvas-group alphas above
  Affine toWorld;   // the drawing object's local-to-world transform

  // A new item of that kind at the end of the list, clipped as the masks above say.
  DrawItem& Add(DrawItem::Kind kind);
};

}  // namespace engine
