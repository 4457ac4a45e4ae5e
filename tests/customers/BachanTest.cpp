/*
 * Puts the cooking grandmother through her states in a world built from the diner's scene file and
 * checks her state, the spot she stands at, her picture and her sounds. Some tests let time pass,
 * with Run counting frames and Play taking seconds; others write the state directly and then call
 * toIdle, toSleep, toWash or toCook. Played hands over the sounds gathered so far, so a test
 * empties it just before the action whose sound it wants to see.
 */
#include <gtest/gtest.h>

#include <string>

#include "BubbleWorld.h"
#include "core/ClassWide.h"
#include "engine/ui/SpriteRenderer.h"

namespace {

using STATE = bachan::STATE;

class BachanTest : public BubbleWorld {
 protected:
  engine::Vec3 Spot(const char* name) { return world().Find(name)->position(); }
  std::string Frame() {
    // Without a texture the name comes back empty, so a missing picture fails the comparison
    // instead of dereferencing null. The SpriteRenderer itself has to exist.
    const engine::TextureInfo* t =
        cook_->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite.texture;
    return t ? t->name : "";
  }
};

TEST_F(BachanTest, StartsWithTeaAtSpotOne) {
  Run(1);
  EXPECT_EQ(cook_->GetState(), STATE::DRINK1);
  EXPECT_EQ(cook_->gameObject()->position(), Spot("bachanIdle1"));
  EXPECT_EQ(Frame(), "BACHAN/bachan_drink01");
}

TEST_F(BachanTest, ARestoredCookingQueueKeepsHerAtTheStove) {
  // These keys describe a saved queue of one dish, rice, with its timer running. Load must read
  // them before the frame that follows, because that single frame has to bring her to the stove.
  store().SetInt("isFoodTimer", 1);
  store().SetInt("foodTimerStackCount", 1);
  store().SetInt("foodTimerStack0", kRice);
  stock_->Load();
  Run(1);
  EXPECT_TRUE(cook_->isFoodTimer);
  EXPECT_EQ(cook_->GetState(), STATE::COOK);
  EXPECT_EQ(cook_->gameObject()->position(), Spot("bachanStove"));
  EXPECT_EQ(world().audio().special(), "SE/COOK");
}

// The queue sends her to the stove and, once empty, back to spot 1.
TEST_F(BachanTest, CooksWhileTheQueueRunsAndGoesToSpotOneWhenItEmpties) {
  Dish(kRice, 3, 1, foodManager::FOODTYPE::NORMAL);
  Run(1);
  stock_->Stack(kRice, false);
  EXPECT_EQ(cook_->GetState(), STATE::COOK);
  EXPECT_EQ(world().audio().special(), "SE/COOK");
  Play(1.2f);
  EXPECT_EQ(Queue(), nullptr);
  // Leaving the stove may end in tea instead of idling, by chance, so both states that belong to
  // spot 1 are accepted.
  EXPECT_TRUE(cook_->GetState() == STATE::IDLE1 || cook_->GetState() == STATE::DRINK1);
  EXPECT_EQ(world().audio().special(), "");
}

TEST_F(BachanTest, IdleKeepsHerSpotWithItsChanceOfTea) {
  struct Case {
    STATE from;
    int spot;
    int drinkPercent;
  };
  const Case cases[] = {
      {STATE::IDLE0, 0, 50},  {STATE::IDLE1, 1, 50},  {STATE::IDLE2, 2, 50},
      {STATE::COOK, 1, 50},   {STATE::SLEEP0, 0, 50}, {STATE::SLEEP1, 1, 50},
      {STATE::SLEEP2, 2, 50}, {STATE::DRINK0, 0, 50}, {STATE::DRINK1, 1, 50},
      {STATE::DRINK2, 2, 50}, {STATE::WASH, 0, 60},
  };
  // With 1000 draws the standard deviation of a 50 percent chance is about 1.6 points, so the
  // tolerance of 5 below is a little over three deviations. Fewer draws would make the test fail
  // now and then by chance.
  constexpr int draws = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(bachan::StateName(c.from));
    int drinks = 0;
    for (int i = 0; i < draws; ++i) {
      // toIdle replaces the state, so the starting state has to be set again before each draw.
      cook_->state = c.from;
      cook_->toIdle();
      int s = static_cast<int>(cook_->GetState());
      // The sum relies on the states of one activity standing in spot order in the enum: DRINK0 +
      // 2 is DRINK2. Inserting a state between them would break this check.
      bool drink = s == static_cast<int>(STATE::DRINK0) + c.spot;
      ASSERT_TRUE(drink || s == static_cast<int>(STATE::IDLE0) + c.spot)
          << bachan::StateName(cook_->GetState());
      drinks += drink;
    }
    EXPECT_NEAR(drinks * 100.0 / draws, c.drinkPercent, 5);
  }
}

TEST_F(BachanTest, DozesAtHerSpotAndOtherwiseGoesToSpotZero) {
  struct Case {
    STATE from, to;
  };
  // The idle and drinking cases fall asleep at their own spot. From the stove, the sink or sleep
  // itself the same call ends in IDLE0, even from SLEEP1, whose spot is 1.
  for (const Case& c : {Case{STATE::IDLE0, STATE::SLEEP0}, Case{STATE::IDLE2, STATE::SLEEP2},
                        Case{STATE::DRINK1, STATE::SLEEP1}, Case{STATE::DRINK2, STATE::SLEEP2},
                        Case{STATE::COOK, STATE::IDLE0}, Case{STATE::WASH, STATE::IDLE0},
                        Case{STATE::SLEEP1, STATE::IDLE0}}) {
    SCOPED_TRACE(bachan::StateName(c.from));
    cook_->state = c.from;
    cook_->toSleep();
    EXPECT_EQ(cook_->GetState(), c.to);
  }
}

TEST_F(BachanTest, DozesOffAfterFiveQuietSecondsAndATapWakesHerAtTheSameSpot) {
  Run(1);
  // 4.8 s stays just short of the five-second limit and the next 0.2 s reaches it, so the pair
  // pins the limit down from both sides.
  Play(4.8f);
  EXPECT_EQ(cook_->GetState(), STATE::DRINK1);
  Play(0.2f);
  EXPECT_EQ(cook_->GetState(), STATE::SLEEP1);
  // She is moved to another spot before the tap, so waking at spot 2 shows that the spot comes
  // from her current state and not from where she started.
  cook_->ChangeState(STATE::SLEEP2);
  Tap(cook_->gameObject());
  STATE s = cook_->GetState();
  EXPECT_TRUE(s == STATE::IDLE2 || s == STATE::DRINK2) << bachan::StateName(s);
}

TEST_F(BachanTest, WashingAfterAPaymentNeitherInterruptsCookingNorStartsAgain) {
  Run(1);
  Played();
  cook_->toWash();
  EXPECT_EQ(cook_->GetState(), STATE::WASH);
  EXPECT_EQ(cook_->gameObject()->position(), Spot("bachanSink"));
  EXPECT_TRUE(PlayedClip(Played(), "SE/WASH"));
  Play(2);
  cook_->toWash();
  // The second call came 2 s into the washing. The timer still reads about 2, so the call left the
  // running wash alone; a restart would have put it back near 0.
  EXPECT_NEAR(cook_->washTime, 2, 0.05f);
  // Counted from the first call 5.1 s have now passed and the washing is over. She leaves the sink
  // for spot 0, where tea is again a matter of chance.
  Play(3.1f);
  STATE s = cook_->GetState();
  EXPECT_TRUE(s == STATE::IDLE0 || s == STATE::DRINK0) << bachan::StateName(s);

  cook_->toCook();
  cook_->toWash();
  EXPECT_EQ(cook_->GetState(), STATE::COOK);
  EXPECT_EQ(cook_->gameObject()->position(), Spot("bachanStove"));
}

// A tap on her at the stove brings the batch half a second closer, unless a window or a new
// story conversation is in front.
TEST_F(BachanTest, TapAtTheStoveHurriesTheBatchUnlessAWindowOrAStoryIsOpen) {
  // The long cooking time keeps the batch in the queue through all three taps, so Queue() still
  // has an entry to read.
  Dish(kRice, 3, 60, foodManager::FOODTYPE::NORMAL);
  Run(1);
  stock_->Stack(kRice, false);
  struct Case {
    bool window, story;
    float gained;
  };
  for (const Case& c : {Case{false, false, 0.5f}, Case{true, false, 0}, Case{false, true, 0}}) {
    SCOPED_TRACE(c.window ? "window" : c.story ? "story" : "nothing in front");
    classWide(world()).gameManager.windowOpen = c.window;
    classWide(world()).bachan.isStoryStop = c.story;
    float before = Queue()->cookTime;
    Played();
    Tap(cook_->gameObject());
    // Tap runs two frames after the press, and with nothing in front these move cookTime on as
    // well: 0.5 plus 2 * kFrame. A window or a story holds the queue still, so there neither the
    // tap nor the frames add anything.
    float frames = c.window || c.story ? 0 : 2 * kFrame;
    EXPECT_NEAR(Queue()->cookTime - before, c.gained + frames, 0.001f);
    EXPECT_EQ(PlayedClip(Played(), "SE/BUSY_TAP"), c.gained > 0);
  }
}

TEST_F(BachanTest, EachActivityShowsItsFramesInItsOrder) {
  struct Case {
    STATE state;
    const char* frames;
    const std::array<int, bachan::animOrderLength>& order;
  };
  const Case cases[] = {{STATE::COOK, "cook", cook_->cookAnimIndex},
                        {STATE::IDLE1, "idle", cook_->idleAnimIndex},
                        {STATE::SLEEP0, "sleep", cook_->sleepAnimIndex},
                        {STATE::DRINK2, "drink", cook_->drinkAnimIndex},
                        {STATE::WASH, "wash", cook_->washAnimIndex}};
  Run(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    cook_->ChangeState(c.state);
    // One turn of the order and the start of the next.
    for (int step = 1; step <= bachan::animOrderLength + 2; ++step) {
      // One frame lasting exactly animSpeed moves the animation on by one entry, so step 1 is
      // compared with order[1]. Entry 0 comes up when step reaches animOrderLength and the modulo
      // wraps.
      Run(1, bachan::animSpeed);
      char expected[64];
      // Picture numbers are padded to two digits, so a 1 in the drinking order gives
      // BACHAN/bachan_drink01.
      std::snprintf(expected, sizeof expected, "BACHAN/bachan_%s%02d", c.frames,
                    c.order[static_cast<size_t>(step % bachan::animOrderLength)]);
      EXPECT_EQ(Frame(), expected) << "step " << step;
    }
  }
  // The washing order runs up to the seventh picture.
  EXPECT_EQ(cook_->washAnim.size(), 7u);
}

TEST_F(BachanTest, SnapshotTellsHerStateAndTimers) {
  Run(1);
  Play(1);
  nlohmann::json snap = world().inspector().Snapshot()["bachan"];
  EXPECT_EQ(snap["state"], "DRINK1");
  EXPECT_EQ(snap["position"], (nlohmann::json{-137, 301}));
  // Quiet time also counts while she drinks, so a second of play shows up here. The tolerance
  // leaves room for the extra frame of Run(1).
  EXPECT_NEAR(snap["sleepTime"].get<float>(), 1, 0.05f);
  EXPECT_EQ(snap["washTime"], 0);
  EXPECT_EQ(snap["storyBubble"], false);
  EXPECT_EQ(snap["isStoryStop"], false);
}

}  // namespace
