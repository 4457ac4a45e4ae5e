#include "engine/Render.h"

#include <utility>

namespace engine {

void DrawList::Clear() {
  std::swap(items, spare_);
  items.clear();  // older items: their storage went on to the last frame's, or is not needed
  spareTaken_ = 0;
}

DrawItem& DrawList::Append(DrawItem::Kind kind) {
  DrawItem& item = items.emplace_back();
  item.kind = kind;
  if (spareTaken_ == spare_.size()) return item;
  // Only the storage is taken over, none of the old item's contents: the vertices, and a text
  // line's strings (those of shapes are empty).
  DrawItem& old = spare_[spareTaken_++];
  item.vertices = std::move(old.vertices);
  item.vertices.clear();
  if (kind == DrawItem::Kind::TextLine) {
    item.text = std::move(old.text);
    item.text.clear();
    item.font = std::move(old.font);
    item.font.clear();
  }
  return item;
}

bool DrawList::operator==(const DrawList& other) const {
  return items == other.items && clearColor == other.clearColor;
}

DrawItem& DrawContext::Add(DrawItem::Kind kind) {
  DrawItem& item = list.Append(kind);
  item.clipped = clipped;
  item.clip = clip;
  return item;
}

}  // namespace engine
