#include "engine/Render.h"

#include <utility>

namespace engine {

void DrawList::Clear() {
  std::swap(items, spare_);
  items.clear();  // older items: their storage went on to the last frame's, or is not needed
  spareTaken_ = 0;
}

DrawItem& DrawList::Append() {
  DrawItem& item = items.emplace_back();
  if (spareTaken_ < spare_.size()) {
    // Only the storage is taken over, none of the old item's contents.
    DrawItem& old = spare_[spareTaken_++];
    item.vertices = std::move(old.vertices);
    item.vertices.clear();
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
  DrawItem& item = list.Append();
  item.kind = kind;
  item.clipped = clipped;
  item.clip = clip;
  return item;
}

}  // namespace engine
