/*
 * Turns presses and drags on the sliding area into a value from 0 to 1, and places the handle from
 * that value and the handle's size. Pointer code works from the stored value and size, not from
 * the handle's position, which is only output. A press comes before its drags, because it stores
 * the grab offset they subtract.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/ui/Axis.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ValueListeners.h"

namespace engine {

void Scrollbar::SetValue(float value) {
  float before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) NotifyValueChanged(onValueChanged, value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
  value_ = std::clamp(value, 0.f, 1.f);
  UpdateHandle();
}

void Scrollbar::SetSize(float size) {
  size_ = std::clamp(size, 0.f, 1.f);
  UpdateHandle();
}

bool Scrollbar::IsInteractable() const {
  return interactable && CanvasGroup::InteractionAllowed(*gameObject());
}

float Scrollbar::PointerFraction(Vec2 world) const {
  GameObject* h = handle.get();
  return h && h->parent() ? FractionAt(*h->parent(), world, direction) : 0;
}

void Scrollbar::OnPointerDown(const PointerEvent& e) {
  // A handle that fills the area has no travel, and the divisions by 1 - size_ would divide by
  // zero.
  if (!IsInteractable() || !handle || size_ >= 1) return;
  float at = PointerFraction(e.world);
  // The value spans only the travel left beside the handle: value 0.5 with size 0.2 covers 0.4 to
  // 0.6. Pressing at 0.45 stores a grab of 0.05, so dragging to 0.65 gives (0.65 - 0.05) / 0.8 =
  // 0.75.
  float handleStart = value_ * (1 - size_);
  bool onHandle = at >= handleStart && at <= handleStart + size_;
  grab_ = onHandle ? at - handleStart : size_ / 2;
  if (!onHandle) SetValue((at - grab_) / (1 - size_));
}

void Scrollbar::OnDrag(const PointerEvent& e) {
  if (!IsInteractable() || !handle || size_ >= 1) return;
  SetValue((PointerFraction(e.world) - grab_) / (1 - size_));
}

void Scrollbar::RemapReferences(const CloneMap& map) { map.Remap(handle); }

void Scrollbar::UpdateHandle() {
  GameObject* h = handle.get();
  if (!h || !h->parent()) return;
  const GameObject& area = *h->parent();
  int axis = AxisOf(direction);
  float length = size_ * RectSize(area.LocalRect(), axis);
  Along(h->size, axis) = length;
  // Centre the handle on its share of the area, wherever its own pivot is.
  float centre = CoordinateAt(area, value_ * (1 - size_) + size_ / 2, direction);
  Vec2 p = h->localPosition.xy();
  Along(p, axis) = centre + (Along(h->pivot, axis) - 0.5f) * length;
  h->localPosition.x = p.x;
  h->localPosition.y = p.y;
}

}  // namespace engine
