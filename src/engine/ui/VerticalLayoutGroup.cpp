/*
 * Computes the heights and positions of a column of child objects. Rebuild lets nested groups
 * settle first, then adds up the row heights, optionally resizes its own object, and walks down
 * from the top edge placing one row after another. Rows decides which children take part, and both
 * measuring and placing use it with RowHeight, so the two agree. The y axis points up, so later
 * rows get smaller y values.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

float VerticalLayoutGroup::RowHeight(const GameObject& row) {
  auto* element = row.GetComponent<LayoutElement>();
  // A negative height means not set. A minimum of 40 with a preferred height of -1 gives 40; with
  // both negative the row's own height counts.
  if (!element || !element->enabled() || (element->minHeight < 0 && element->preferredHeight < 0))
    return row.size.y;
  return std::max({element->minHeight, element->preferredHeight, 0.f});
}

std::vector<GameObject*> VerticalLayoutGroup::Rows() const {
  std::vector<GameObject*> rows;
  for (GameObject* child : gameObject()->children()) {
    if (!child->activeSelf()) continue;
    auto* element = child->GetComponent<LayoutElement>();
    if (element && element->enabled() && element->ignoreLayout) continue;
    rows.push_back(child);
  }
  return rows;
}

float VerticalLayoutGroup::PreferredHeight() const {
  std::vector<GameObject*> rows = Rows();
  float height = padding.top + padding.bottom;
  for (GameObject* row : rows) height += RowHeight(*row);
  if (!rows.empty()) height += spacing * static_cast<float>(rows.size() - 1);
  return height;
}

void VerticalLayoutGroup::Rebuild() {
  std::vector<GameObject*> rows = Rows();
  // A nested group with fitHeight changes its object's height, which RowHeight may read below.
  for (GameObject* row : rows)
    if (auto* nested = row->GetComponent<VerticalLayoutGroup>(); nested && nested->enabled())
      nested->Rebuild();

  GameObject& self = *gameObject();
  float needed = PreferredHeight();
  // Must precede LocalRect, which has to see the new height.
  if (fitHeight) self.size.y = needed;

  Rect r = self.LocalRect();
  int column = static_cast<int>(childAlignment) % 3;  // 0 left, 1 centre, 2 right
  int band = static_cast<int>(childAlignment) / 3;    // 0 upper, 1 middle, 2 lower
  // With a height of 100 and 60 needed, slack is 40: middle starts 20 lower, lower starts 40
  // lower.
  float slack = r.h - needed;
  float y = r.y + r.h - padding.top - (band == 0 ? 0 : band == 1 ? slack / 2 : slack);
  float innerLeft = r.x + padding.left;
  float innerWidth = r.w - padding.left - padding.right;
  for (GameObject* row : rows) {
    float height = RowHeight(*row);
    float width = row->size.x;
    float left = column == 0   ? innerLeft
                 : column == 1 ? innerLeft + (innerWidth - width) / 2
                               : innerLeft + innerWidth - width;
    // Rows are placed by their rectangles: the top of each meets the running edge.
    row->localPosition.x = left + row->pivot.x * width;
    row->localPosition.y = y - (1 - row->pivot.y) * row->size.y;
    y -= height + spacing;
  }
}

}  // namespace engine
