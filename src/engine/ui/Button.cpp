/*
 * Turns pointer events into clicks and into a look for the target graphic. The look is worked out
 * afresh from `pressed_` and IsInteractable(), not only on press and release but in every
 * LateUpdate, so a changed flag or canvas group shows without telling the button.
 */
#include "engine/ui/Button.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

bool Button::IsInteractable() const {
  return interactable && CanvasGroup::InteractionAllowed(*gameObject());
}

void Button::Awake() {
  // A graphic set beforehand is kept. If none is found either, ApplyTransition does nothing and
  // clicks still work.
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Button::OnDisable() {
  // A release that comes while the button is hidden never reaches it.
  pressed_ = false;
  ApplyTransition();
}

void Button::LateUpdate() { ApplyTransition(); }

void Button::OnPointerDown(const PointerEvent&) {
  pressed_ = true;
  ApplyTransition();
}

void Button::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  ApplyTransition();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  // A callback may add or remove callbacks, or destroy the button.
  auto calls = onClick;
  for (auto& call : calls)
    if (call) call();
}

void Button::RemapReferences(const CloneMap& map) { map.Remap(targetGraphic); }

void Button::ApplyTransition() {
  Graphic* target = targetGraphic.get();
  if (!target) return;
  bool disabled = !IsInteractable();
  switch (transition) {
    case Transition::None:
      break;
    case Transition::ColorTint:
      // Disabled wins over pressed, so a button disabled under the finger changes at once.
      target->stateTint = disabled ? disabledColor : pressed_ ? pressedColor : normalColor;
      break;
    case Transition::SpriteSwap:
      if (auto* image = dynamic_cast<Image*>(target))
        image->overrideSprite = disabled ? disabledSprite : pressed_ ? pressedSprite : Sprite{};
      break;
  }
}

}  // namespace engine
