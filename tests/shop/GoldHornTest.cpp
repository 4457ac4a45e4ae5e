/*
 * Follows a coin from its drop to its payment: it bounces around the height where it appeared,
 * flies to the money counter and pays once on its way out. The tests also cover the other ways to
 * end, by the time limit and without a counter in the scene. Coins are made from the scene's
 * template and watched through engine::Ref, which turns false when the coin is gone.
 */
#include "shop/GoldHorn.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "shop/ShopWorld.h"

namespace {

class GoldHornTest : public ShopWorld {
 protected:
  void SetUp() override {
    BuildOrFail();
    // Played hands over the sounds since it was last asked; calling it here drops those of the
    // setup.
    Played();
  }

  // A coin from the scene's template, where the coin shower could put one.
  GoldHorn* Coin(engine::Vec3 at, bool canGetXP = true) {
    engine::GameObject* coin = world().Instantiate(game->coinObj.get(), world().Find("Canvas"));
    coin->SetPosition(at);
    GoldHorn* horn = coin->GetComponent<GoldHorn>();
    horn->canGetXP = canGetXP;
    return horn;
  }

  // Frames until the coin has gone, at most `seconds`; the seconds it took.
  float RunUntilPaid(engine::Ref<GoldHorn> coin, float seconds) {
    int frames = 0;
    while (coin && frames < seconds / kFrame) {
      Frames(1);
      ++frames;
    }
    return frames * kFrame;
  }
};

TEST_F(GoldHornTest, ACoinBouncesThenFliesToTheMoneyAndPays) {
  for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(seed);
    world().random().Seed(seed);
    // The seeds share one world, so the sums and effects of the previous coin are cleared first.
    game->money = game->totalMoney = 0;
    effects->received.clear();
    engine::Ref<GoldHorn> coin = Coin({40, -150, 0});
    Frames(1);
    ASSERT_TRUE(coin);
    EXPECT_GE(coin->startJumpPower, 250);
    EXPECT_LE(coin->startJumpPower, 500);
    // One frame has already taken 15 off the starting power.
    EXPECT_FLOAT_EQ(coin->boundNum, coin->startJumpPower - 15);
    EXPECT_FLOAT_EQ(coin->floorPositionY, -150);

    int bounces = 0;
    bool wasBelow = false;
    while (coin && !coin->isUp) {
      Frames(1);
      bool below = coin && coin->gameObject()->position().y < coin->floorPositionY;
      // Counts only the frame in which the coin passes below its floor, not the further frames it
      // spends there.
      bounces += below && !wasBelow;
      wasBelow = below;
    }
    EXPECT_GE(bounces, 2);
    EXPECT_LE(bounces, 4);
    float seconds = RunUntilPaid(coin, 10);
    EXPECT_FALSE(coin);
    EXPECT_LT(seconds, 3) << "it reached the money counter well before its time ran out";
    EXPECT_EQ(game->money, GoldHorn::kValue);
    EXPECT_EQ(game->totalMoney, GoldHorn::kValue);
    EXPECT_EQ(effects->received, std::vector<std::string>{"EntryEffect:20"});
    EXPECT_EQ(Played(), std::vector<std::string>{"SE/COIN"});
  }
}

TEST_F(GoldHornTest, ACoinWithoutShopExperiencePaysMoneyOnly) {
  engine::Ref<GoldHorn> coin = Coin({0, 100, 0}, false);
  RunUntilPaid(coin, 11);
  EXPECT_EQ(game->money, 25);
  // The total stays at 0, whereas a coin with canGetXP raises both sums by the same value.
  EXPECT_EQ(game->totalMoney, 0);
}

TEST_F(GoldHornTest, ACoinThatNeverArrivesPaysAfterTenSeconds) {
  engine::Ref<GoldHorn> coin = Coin({0, 0, 0});
  coin->moveSpeed = 0;  // it never homes in
  Frames(static_cast<int>(9.9f / kFrame));
  ASSERT_TRUE(coin);
  EXPECT_EQ(game->money, 0);
  // Now 10.1 s in all. Cutting to whole frames loses less than one frame per call, which the 0.1 s
  // on either side of the limit absorbs.
  Frames(static_cast<int>(0.2f / kFrame));
  EXPECT_FALSE(coin);
  EXPECT_EQ(game->money, 25);
}

TEST_F(GoldHornTest, WithoutAMoneyCounterACoinPaysWhenItWouldLeave) {
  // Removed before the coin is made, so the coin never has a goal to find.
  world().DestroyImmediate(world().Find(GoldHorn::kGoalName));
  engine::Ref<GoldHorn> coin = Coin({0, 0, 0});
  float seconds = RunUntilPaid(coin, 11);
  // Well under the limit of ten seconds, so it was not the time running out that paid.
  EXPECT_LT(seconds, 5);
  EXPECT_EQ(game->money, 25);
  EXPECT_TRUE(std::any_of(log_.Lines().begin(), log_.Lines().end(), [](const std::string& l) {
    return l.find("coinGoalが見つかりません") != std::string::npos;
  }));
}

}  // namespace
