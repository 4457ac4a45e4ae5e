#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"
#include "engine/ui/SlideDirection.h"

namespace engine {

// A scroll position 0..1 shown by a handle that covers `size` of its sliding area; dragging
// the handle moves the value, pressing the area elsewhere jumps the handle there. A scroll
// area keeps a linked bar in step with its content, and follows the bar when it is dragged.
class Scrollbar : public Behaviour<Scrollbar>, public IPointerDownHandler, public IDragHandler {
 public:
  SlideDirection direction = SlideDirection::BottomToTop;
  bool interactable = true;
  // A child of the sliding area (its parent), resized and moved along it.
  Ref<GameObject> handle;
  // Hears every change of the value, with the new value. Copied with a clone as it is.
  std::vector<std::function<void(float)>> onValueChanged;

  float value() const { return value_; }
  // Clamped to 0..1; listeners hear of it when it changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The handle's share of the area, 0..1.
  float size() const { return size_; }
  void SetSize(float size);
  bool IsInteractable() const;

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void RemapReferences(const CloneMap& map) override;

 private:
  float PointerFraction(Vec2 world) const;
  void UpdateHandle();
  float value_ = 0;
  float size_ = 0.2f;
  float grab_ = 0;  // where along the handle it is held, as a share of the area
};

}  // namespace engine
