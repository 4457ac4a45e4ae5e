#include <gtest/gtest.h>

#include "UiWorld.h"
#include "engine/Render.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// The renderers an object draws with follow its components as they come and go.
TEST(DrawList, DrawsTheRenderersAnObjectHasNow) {
  UiWorld ui;
  GameObject* panel = ui.Panel("panel", nullptr, {0, 0}, {100, 100});
  ui.Frames();
  auto* second = panel->AddComponent<Image>();
  second->color = {0, 1, 0, 1};
  ASSERT_EQ(ui.Draw().items.size(), 2u);

  ui.world().Destroy(panel->GetComponent<Image>());
  ui.Frames();
  DrawList list = ui.Draw();
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].vertices[0].color, (Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace engine
