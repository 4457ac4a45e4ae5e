#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"
#include "engine/ui/SlideDirection.h"

namespace engine {

class Image;

// A value between a minimum and a maximum shown as a fill and an optional handle (a gauge);
// when interactable, pressing or dragging on it sets the value at the pointer.
class Slider : public Behaviour<Slider>, public IPointerDownHandler, public IDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool interactable = true;
  SlideDirection direction = SlideDirection::LeftToRight;
  // A filled image follows with its fillAmount; a simple one with its length, as a share of
  // its parent's (the fill area), keeping its pivot: put that at the start edge.
  Ref<Image> fillImage;
  // Placed at the value along its parent's rectangle (the handle area).
  Ref<GameObject> handle;
  // Hears every change of the value, with the new value. Copied with a clone as it is.
  std::vector<std::function<void(float)>> onValueChanged;

  float value() const { return value_; }
  // Clamped to the range; listeners hear of it when it changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value's share of the range, 0..1.
  float normalizedValue() const;
  bool IsInteractable() const;

  void LateUpdate() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void SetFromPointer(Vec2 world);
  void UpdateVisuals();
  float value_ = 0;
};

}  // namespace engine
