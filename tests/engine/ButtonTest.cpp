/*
 * Checks how a button shows its pressed, normal and disabled states on its target graphic, by a
 * tint or by another sprite, and that a cloned button does so on its own graphic. UiWorld supplies
 * the presses and frames. The state is kept beside the image's own colour and sprite, which must
 * come through unchanged.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "UiWorld.h"

namespace engine {
namespace {

TEST(Button, TintsItsGraphicWhilePressedAndWhileDisabled) {
  UiWorld ui;
  int clicks = 0;
  Button* button = ui.CountingButton("button", nullptr, {0, 0}, {200, 100}, clicks);
  auto* image = button->gameObject()->GetComponent<Image>();
  image->color = {1, 0.5f, 0.5f, 1};

  ui.Press({0, 0});
  EXPECT_EQ(image->stateTint, button->pressedColor);
  // The drawn colour is the product of both, so a coloured button keeps its hue while pressed.
  EXPECT_EQ(ui.Draw().items[0].vertices[0].color, image->color * button->pressedColor);
  ui.Release({0, 0});
  EXPECT_EQ(image->stateTint, button->normalColor);

  button->interactable = false;
  ui.Frames();
  EXPECT_EQ(image->stateTint, button->disabledColor);
  EXPECT_EQ(image->color, (Color{1, 0.5f, 0.5f, 1}));
}

TEST(Button, SwapsTheSpriteOfItsImageWhilePressedAndWhileDisabled) {
  UiWorld ui;
  TextureInfo atlas{"atlas", {}, 64, 64};
  // The three sprites share one atlas and differ only in their rectangles, so the comparisons
  // below depend on the rectangle too.
  const Sprite normal{&atlas, {0, 0, 32, 32}}, pressed{&atlas, {32, 0, 32, 32}},
      disabled{&atlas, {0, 32, 32, 32}};
  int clicks = 0;
  Button* button = ui.CountingButton("button", nullptr, {0, 0}, {200, 100}, clicks);
  auto* image = button->gameObject()->GetComponent<Image>();
  image->sprite = normal;
  button->transition = Button::Transition::SpriteSwap;
  button->pressedSprite = pressed;
  button->disabledSprite = disabled;

  ui.Press({0, 0});
  EXPECT_EQ(image->activeSprite(), pressed);
  ui.Release({0, 0});
  EXPECT_EQ(image->activeSprite(), normal);
  button->interactable = false;
  ui.Frames();
  EXPECT_EQ(image->activeSprite(), disabled);
  EXPECT_EQ(image->sprite, normal);
}

TEST(Button, ACloneShowsItsStateOnItsOwnCopyOfTheTarget) {
  UiWorld ui;
  GameObject* prefab = ui.world().CreateTemplate("okButton");
  prefab->size = {200, 100};
  GameObject* face = ui.world().CreateTemplate("face", prefab);
  face->size = {200, 100};
  auto* faceImage = face->AddComponent<Image>();
  // The target is a component inside the template. Instantiate has to point the copy at its own
  // child, or pressing the copy would tint the template's face.
  prefab->AddComponent<Button>()->targetGraphic = faceImage;

  GameObject* copy = ui.world().Instantiate(prefab);
  auto* copyFace = copy->FindChild("face")->GetComponent<Image>();
  ui.Press({0, 0});
  EXPECT_EQ(copyFace->stateTint, copy->GetComponent<Button>()->pressedColor);
  EXPECT_EQ(faceImage->stateTint, (Color{}));
}

}  // namespace
}  // namespace engine
