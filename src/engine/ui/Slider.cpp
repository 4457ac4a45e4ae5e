/*
 * Keeps a value within a range and shows it through a fill and a handle, both driven by the same
 * normalized share. Pointer input takes the opposite path, from a fraction of this object's own
 * rectangle to a value, then through the notifying setter to the visuals.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/ui/Axis.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ValueListeners.h"

namespace engine {

void Slider::SetValue(float value) {
  float before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) NotifyValueChanged(onValueChanged, value_);
}

void Slider::SetValueWithoutNotify(float value) {
  // The bounds are ordered first because std::clamp needs low <= high, and minValue may be the
  // larger one.
  value_ = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero; it shows as 0.
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

bool Slider::IsInteractable() const {
  return interactable && CanvasGroup::InteractionAllowed(*gameObject());
}

// The range may have changed since the value was set.
void Slider::LateUpdate() { UpdateVisuals(); }

void Slider::OnPointerDown(const PointerEvent& e) { SetFromPointer(e.world); }
void Slider::OnDrag(const PointerEvent& e) { SetFromPointer(e.world); }

void Slider::RemapReferences(const CloneMap& map) {
  map.Remap(fillImage);
  map.Remap(handle);
}

void Slider::SetFromPointer(Vec2 world) {
  if (!IsInteractable()) return;
  float t = std::clamp(FractionAt(*gameObject(), world, direction), 0.f, 1.f);
  // This also works for a falling range: from 10 to 0, a pointer at 0.25 gives 7.5, which
  // normalizes back to 0.25.
  SetValue(minValue + t * (maxValue - minValue));
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  int axis = AxisOf(direction);
  if (Image* fill = fillImage.get()) {
    if (fill->type == Image::Type::Filled) {
      fill->fillAmount = t;
    } else {
      GameObject* area = fill->gameObject()->parent();
      // Without a parent, the fill takes its full length from the slider's own object.
      float full = Along(area ? area->size : gameObject()->size, axis);
      Along(fill->gameObject()->size, axis) = t * full;
    }
  }
  if (GameObject* h = handle.get(); h && h->parent()) {
    Vec2 p = h->localPosition.xy();
    Along(p, axis) = CoordinateAt(*h->parent(), t, direction);
    h->localPosition.x = p.x;
    h->localPosition.y = p.y;
  }
}

}  // namespace engine
