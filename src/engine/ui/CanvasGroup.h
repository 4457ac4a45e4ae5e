#pragma once

#include "engine/ui/RendererBehaviour.h"

namespace engine {

class GameObject;

// Controls a whole subtree at once: fades it (alpha multiplies everything drawn below), makes
// it transparent to the pointer, or disables the buttons and sliders in it.
class CanvasGroup : public RendererBehaviour<CanvasGroup> {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;  // false: nothing below catches the pointer
  bool interactable = true;    // false: buttons, sliders and scroll bars below are disabled

  // What the enabled groups on `object` and above allow.
  static bool RaycastsAllowed(const GameObject& object);
  static bool InteractionAllowed(const GameObject& object);

  void Draw(DrawContext& /*context*/) const override {}
  float GroupAlpha() const override { return alpha; }
};

}  // namespace engine
