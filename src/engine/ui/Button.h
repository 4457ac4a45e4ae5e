#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"
#include "engine/Resources.h"

namespace engine {

class Graphic;

// A tappable element: a tap (press and release on it, no drag) runs its callbacks. It needs a
// graphic on its object or below to catch the pointer, and shows its state on a target
// graphic by tint or by sprite. A disabled button still takes the press, so nothing under it
// reacts, but it does not click.
class Button : public Behaviour<Button>,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };

  bool interactable = true;
  // Run in order on every click. A clone copies them as they are, so a callback that captures
  // a component of the template is added to the copy after cloning.
  std::vector<std::function<void()>> onClick;

  Transition transition = Transition::ColorTint;
  Ref<Graphic> targetGraphic;  // the graphic on the button's own object when none is set
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Sprite pressedSprite;   // SpriteSwap: shown by the target image while pressed
  Sprite disabledSprite;  // and while disabled

  // Its own flag and the canvas groups above it.
  bool IsInteractable() const;

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void ApplyTransition();
  bool pressed_ = false;
};

}  // namespace engine
