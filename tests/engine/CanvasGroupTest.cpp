/*
 * Checks that a canvas group's settings reach the objects below it: whether they catch taps,
 * whether their buttons work and how opaque they are drawn.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "UiWorld.h"

namespace engine {
namespace {

TEST(CanvasGroup, NotBlockingRaycastsLetsTapsThroughItsWholeSubtree) {
  UiWorld ui;
  int clicks = 0;
  ui.CountingButton("button", nullptr, {0, 0}, {200, 100}, clicks);
  GameObject* overlay = ui.Panel("overlay", nullptr, {0, 0}, {400, 400});
  ui.Panel("overlayChild", overlay, {0, 0}, {300, 300});
  // The overlay and its child both cover the button, so the first tap stops at them. The second
  // gets through only if the child is let off as well.
  auto* group = overlay->AddComponent<CanvasGroup>();

  ui.Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  group->blocksRaycasts = false;
  ui.Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST(CanvasGroup, NotInteractableDisablesTheButtonsBelow) {
  UiWorld ui;
  int clicks = 0;
  GameObject* window = ui.world().CreateObject("window");
  Button* button = ui.CountingButton("button", window, {0, 0}, {200, 100}, clicks);
  window->AddComponent<CanvasGroup>()->interactable = false;
  ui.Frames();
  // The button's own flag was never touched; the answer comes from the group on its parent.
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_EQ(button->targetGraphic->stateTint, button->disabledColor);

  ui.Tap({0, 0});
  EXPECT_EQ(clicks, 0);
}

TEST(CanvasGroup, AlphaMultipliesEverythingDrawnBelow) {
  UiWorld ui;
  GameObject* outer = ui.world().CreateObject("outer");
  outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
  GameObject* inner = ui.world().CreateObject("inner", outer);
  inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
  ui.Panel("picture", inner, {0, 0}, {100, 100})->GetComponent<Image>()->color.a = 0.8f;

  DrawList list = ui.Draw();
  ASSERT_EQ(list.items.size(), 1u);
  // Both groups and the picture's own alpha count: 0.5 * 0.5 * 0.8 = 0.2.
  EXPECT_FLOAT_EQ(list.items[0].vertices[0].color.a, 0.2f);
}

}  // namespace
}  // namespace engine
