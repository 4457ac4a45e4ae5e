/*
 * Plays fever mode in a built shop: the timer with its gauge, announcement and music, the confetti
 * bursts, and the coin burst given as a present. Objects are copied from the templates that the
 * game object holds, then frames are run and the copies inspected. Random values are checked by
 * their range over many copies or seeds, while the motion test overwrites them to get exact
 * positions. References to objects that may vanish are held as engine::Ref, which turns false once
 * the object is gone.
 */
#include "shop/fever.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "shop/Confetti.h"
#include "shop/CreateConfetti.h"
#include "shop/GoldHorn.h"
#include "shop/ShopWorld.h"

namespace {

class FeverTest : public ShopWorld {
 protected:
  void SetUp() override { BuildOrFail(); }

  // Looked up anew at each call, since the timer's object disappears when the fever ends; null
  // then.
  fever* Timer() {
    engine::GameObject* o = world().Find(fever::kObjectName);
    return o ? o->GetComponent<fever>() : nullptr;
  }
  // Rounded, not cut: a quotient just under a whole number would otherwise lose a frame. This name
  // hides the base's Frames, which is why the tests write ShopWorld::Frames to run them.
  int Frames(float seconds) { return static_cast<int>(std::lround(seconds / kFrame)); }
};

TEST_F(FeverTest, TheGaugeFillsWithTheTimeSpentAndTheTimerEndsWithTheMainMusic) {
  game->GotoFeverMode();
  ShopWorld::Frames(1);
  fever* timer = Timer();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(world().audio().music(), "BGM/FEVER");
  engine::Ref<engine::Image> gauge = timer->gage;
  ASSERT_TRUE(gauge);
  EXPECT_EQ(gauge->gameObject()->parent(), world().Find("feverGauge")) << "the copy's own gauge";
  engine::GameObject* info = timer->infoObj.get();
  ASSERT_NE(info, nullptr);

  ShopWorld::Frames(Frames(4.9f));
  EXPECT_TRUE(info->activeSelf());
  // The gauge is the time spent over 15 s. The margin of 0.01 is 0.15 s, enough for the 4.9 s and
  // the one frame run so far.
  EXPECT_NEAR(gauge->fillAmount, 5 / 15.f, 0.01f);
  ShopWorld::Frames(Frames(0.2f));
  EXPECT_FALSE(info->activeSelf()) << "the announcement goes after 5 s";
  ShopWorld::Frames(Frames(7.5f));
  // 4.9 + 0.2 + 7.5 = 12.6 s have been run since the first frame.
  EXPECT_NEAR(gauge->fillAmount, 12.6f / 15, 0.01f);
  EXPECT_TRUE(game->isFeverMode);
  // That makes 15.1 s, just past the end, so the mode, the timer and the music must all have
  // changed back.
  ShopWorld::Frames(Frames(2.5f));
  EXPECT_FALSE(game->isFeverMode);
  EXPECT_EQ(Timer(), nullptr);
  EXPECT_EQ(world().audio().music(), "BGM/MAIN");
}

// A piece thrown up with a known motion, as its burst would place it.
class ConfettiTest : public FeverTest {
 protected:
  Confetti* Piece(engine::Vec3 at) {
    const auto* burst = timerTemplate()->GetComponent<fever>()->confettiTemplate.get();
    // Taken from the burst's template without running the burst, so the piece is alone in the
    // scene.
    engine::GameObject* piece =
        world().Instantiate(burst->GetComponent<CreateConfetti>()->confettiObj.get());
    piece->localPosition = at;
    return piece->GetComponent<Confetti>();
  }
  engine::GameObject* timerTemplate() { return game->feverTemplate.get(); }
};

TEST_F(ConfettiTest, APieceStartsWithinItsRangesInEveryColour) {
  std::set<const engine::TextureInfo*> colours;
  for (int i = 0; i < 60; ++i) {
    engine::Ref<Confetti> piece = Piece({0, 0, 0});
    // The piece draws its random values in its first frame, so nothing can be checked before it.
    ShopWorld::Frames(1);
    ASSERT_TRUE(piece);
    const engine::GameObject* o = piece->gameObject();
    EXPECT_GE(o->localScale.x, 0.5f);
    EXPECT_LE(o->localScale.x, 1.3f);
    EXPECT_EQ(o->localScale.x, o->localScale.y);
    EXPECT_LE(std::fabs(piece->movePower.x), 250);
    EXPECT_GE(piece->movePower.y + piece->gravity, 300) << "one frame of gravity is gone";
    EXPECT_LE(piece->movePower.y + piece->gravity, 600);
    EXPECT_GE(piece->gravity, 10);
    EXPECT_LE(piece->gravity, 20);
    EXPECT_GE(piece->randomSwingRangeX, 100);
    EXPECT_LE(piece->randomSwingRangeX, 400);
    colours.insert(o->GetComponent<engine::SpriteRenderer>()->sprite.texture);
  }
  // Sixty pieces are plenty for six colours to turn up, and no piece may be without a texture.
  EXPECT_EQ(colours.size(), 6u);
  EXPECT_EQ(colours.count(nullptr), 0u);
}

TEST_F(ConfettiTest, APieceSwingsOnlyWhileFallingAndGoesBelowTheScreen) {
  engine::Ref<Confetti> piece = Piece({0, 0, 0});
  ShopWorld::Frames(1);
  ASSERT_TRUE(piece);
  // Set after the first frame, or the piece's own start would overwrite these values. Gravity is
  // taken off before each move, so 30 gives steps of 20, 10, 0 and -10.
  piece->movePower = {0, 30, 0};
  piece->gravity = 10;
  piece->randomSwingMove = false;  // cos: a full swing to the right at the start of the fall
  piece->randomSwingRangeX = 300;
  piece->randomRotationMove = false;
  engine::GameObject* o = piece->gameObject();
  o->localPosition = {0, 0, 0};
  ShopWorld::Frames(3);  // 20, 10, 0: still rising or still
  EXPECT_FLOAT_EQ(o->localPosition.x, 0);
  EXPECT_FLOAT_EQ(piece->moveTime, 0);
  EXPECT_LT(o->localRotation, 0) << "it spins the other way";
  ShopWorld::Frames(1);  // falling at -10 a frame: swung by 300 / 30
  EXPECT_NEAR(o->localPosition.x, 10, 0.01f);
  EXPECT_NEAR(o->localPosition.y, (20 + 10 + 0 - 10) * kFrame, 0.01f);
  // The limit ends the test with a failure instead of an endless loop if the piece never leaves.
  int frames = 0;
  while (piece && ++frames < 300) ShopWorld::Frames(1);
  EXPECT_FALSE(piece) << "gone once below " << Confetti::kGoneBelow;
  EXPECT_EQ(Confetti::CountAlive(world()), 0);
}

TEST_F(FeverTest, ABurstThrowsAHundredPiecesAroundTheMiddleAndGoes) {
  world().Instantiate(game->feverTemplate->GetComponent<fever>()->confettiTemplate.get());
  ShopWorld::Frames(1);
  EXPECT_EQ(world().Find("confettiBurst(Clone)"), nullptr);
  int pieces = 0;
  world().VisitActive([&](engine::GameObject* o) {
    if (!o->GetComponent<Confetti>()) return true;
    ++pieces;
    // The burst is already gone here, so its pieces must not hang on it as children.
    EXPECT_EQ(o->parent(), nullptr);
    return true;
  });
  EXPECT_EQ(pieces, CreateConfetti::kPieces);
  EXPECT_EQ(Confetti::CountAlive(world()), CreateConfetti::kPieces);
}

TEST_F(FeverTest, ACoinBurstScattersTwoToFourCoinsPerShopLevelPayingNoExperience) {
  for (int level : {1, 10}) {
    SCOPED_TRACE(level);
    shop_->Lv = level;
    std::set<int> counts;
    // Each seed gives one draw of the count; eighty of them are meant to hit both ends of the
    // range.
    for (uint64_t seed = 1; seed <= 80; ++seed) {
      world().random().Seed(seed);
      game->GrantPresent(gameManager::kPresentCoinBurst);
      ShopWorld::Frames(1);
      std::vector<engine::GameObject*> coins;
      world().VisitActive([&](engine::GameObject* o) {
        if (o->name() == "coinObj(Clone)") coins.push_back(o);
        return true;
      });
      counts.insert(static_cast<int>(coins.size()));
      for (engine::GameObject* coin : coins) {
        EXPECT_FALSE(coin->GetComponent<GoldHorn>()->canGetXP);
        EXPECT_EQ(coin->parent(), world().Find("Canvas"));
        // Removed so that the next seed counts only its own coins. They are gathered first, so
        // that nothing is destroyed during the visit.
        world().DestroyImmediate(coin);
      }
    }
    // The set is sorted, so its ends are the smallest and largest counts. The upper bound itself
    // is not reached: level 1 gives 2 or 3 coins, level 10 gives 20 to 39.
    EXPECT_EQ(*counts.begin(), 2 * level);
    EXPECT_EQ(*counts.rbegin(), 4 * level - 1);
  }
}

}  // namespace
