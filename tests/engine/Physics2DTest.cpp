/*
 * Checks that colliders are found by point and make their object clickable, with graphics over
 * them left out of the point query.
 */
#include "engine/ui/Physics2D.h"

#include <gtest/gtest.h>

#include "UiWorld.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/CircleCollider2D.h"

namespace engine {
namespace {

// The coin's radius is 40 * 2 = 80 around (30, 0), and the table reaches 50 each way. (-45, -45)
// is about 87 from the coin's centre, so it hits the table; (100, 0) is 70 away and beyond the
// table, so it hits the coin.
TEST(Physics2D, OverlapPointFindsTheTopmostColliderOnly) {
  UiWorld ui;
  GameObject* table = ui.world().CreateObject("table");
  table->AddComponent<BoxCollider2D>()->size = {100, 100};
  GameObject* coin = ui.world().CreateObject("coin");
  coin->localPosition = {30, 0, 0};
  coin->localScale = {2, 0.5f};  // the circle stays round, with the larger factor
  auto* circle = coin->AddComponent<CircleCollider2D>();
  circle->radius = 40;
  ui.Panel("window", nullptr, {0, 0}, {640, 1136});  // a graphic over both does not count

  struct Case {
    Vec2 at;
    GameObject* found;
  };
  for (const Case& c : {Case{{30, 0}, coin}, Case{{-45, -45}, table}, Case{{100, 0}, coin},
                        Case{{-40, 60}, nullptr}}) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
    EXPECT_EQ(OverlapPoint(ui.world(), c.at), c.found);
  }
}

TEST(Physics2D, AColliderCatchesTapsForItsObject) {
  UiWorld ui;
  int clicks = 0;
  GameObject* bubble = ui.world().CreateObject("bubble");
  bubble->localPosition = {100, 100, 0};
  bubble->AddComponent<BoxCollider2D>()->size = {80, 60};
  bubble->AddComponent<Button>()->onClick.push_back([&] { ++clicks; });

  // The box covers x 60 to 140 and y 70 to 130, so the first tap lands inside and the second
  // misses by 10.
  ui.Tap({130, 120});
  ui.Tap({150, 100});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
