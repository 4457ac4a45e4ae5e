/*
 * Fills a frame's draw list while reusing the buffers of the previous frame. Clear moves the
 * vertices and texts of the old items aside, and Append hands them out again in order, emptied but
 * with their capacity.
 */
#include "engine/Render.h"

#include <utility>

namespace engine {

DrawItem::DrawItem() = default;

void DrawList::Clear() {
  // Buffers the last frame did not take are freed here, so the reserve never outgrows one frame's
  // items.
  spareVertices_.clear();
  spareTexts_.clear();
  for (DrawItem& item : items) {
    if (item.kind == DrawItem::Kind::TextLine)
      spareTexts_.push_back(std::move(item.text));
    else
      spareVertices_.push_back(std::move(item.vertices));
  }
  verticesTaken_ = textsTaken_ = 0;
  items.clear();
}

DrawItem& DrawList::Append(DrawItem::Kind kind) {
  // The reference lasts only until the next Append, which may move the items.
  DrawItem& item = items.emplace_back();
  item.kind = kind;
  // Only the storage is taken over, none of the old contents.
  if (kind == DrawItem::Kind::TextLine) {
    if (textsTaken_ == spareTexts_.size()) return item;
    item.text = std::move(spareTexts_[textsTaken_++]);
    item.text.clear();
  } else {
    if (verticesTaken_ == spareVertices_.size()) return item;
    item.vertices = std::move(spareVertices_[verticesTaken_++]);
    item.vertices.clear();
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
