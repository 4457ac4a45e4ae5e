#include "services/AdIcon.h"

#include "AdWorld.h"
#include "core/ClassWide.h"
#include "engine/ui/Image.h"
#include "services/AdNetMediationController.h"

namespace {

class AdIconTest : public AdWorld {
 protected:
  // The icon over a mediation controller whose first video loads (or, with adFill off, does
  // not), under a parent placed off the origin.
  void Build() {
    Set("mediationSdkKey", kKey);
    Lend();
    videos = Add<AdNetMediationController>(
        AdNetMediationController::kObjectName,
        [](AdNetMediationController& v) { v.adUnitId_Android = "video"; });
    engine::GameObject* canvas = Object("Canvas");
    offer = world().CreateTemplate("AdWindow");
    offer->localPosition = {10, 20, 0};
    engine::GameObject* o = Object("AdIcon", canvas);
    o->AddComponent<engine::Image>();
    icon = o->AddComponentConfigured<AdIcon>([&](AdIcon& i) { i.windowObj = offer; });
    Run(1);
  }
  bool Shown() const { return icon->gameObject()->GetComponent<engine::Image>()->enabled(); }
  float X() const { return icon->gameObject()->localPosition.x; }

  AdNetMediationController* videos = nullptr;
  engine::GameObject* offer = nullptr;
  AdIcon* icon = nullptr;
};

TEST_F(AdIconTest, SlidesInOnceItsTimeHasComeWithAVideoLoaded) {
  Build();
  const float start = icon->time;
  EXPECT_GE(start, 210);
  EXPECT_LE(start, 270);
  EXPECT_FALSE(Shown());
  Seconds(1.1f);  // the video arrives
  ASSERT_TRUE(videos->isVideoReady());
  Seconds(300 - start - 0.5f);  // loaded for a little less than its wait
  EXPECT_FALSE(Shown());
  EXPECT_FLOAT_EQ(X(), 352);
  Seconds(0.5f);
  ASSERT_TRUE(Shown());
  const float at = X();
  Seconds(0.5f);
  EXPECT_NEAR(at - X(), 50, 0.5f);  // sliding at 100 units a second
  Seconds(1);
  EXPECT_FLOAT_EQ(X(), 248.5f);  // snapped onto its place
  EXPECT_TRUE(icon->isAdShow);
}

TEST_F(AdIconTest, ATapOpensTheOfferOnlyWhenNothingElseIsInTheWay) {
  Build();
  Seconds(1.1f);
  icon->time = icon->entryTime;
  classWide(world()).gameManager.windowOpen = 1;
  icon->Tap();
  EXPECT_EQ(world().Find(AdIcon::kWindowName), nullptr);
  classWide(world()).gameManager.windowOpen = 0;
  Object("ReviewWindow(Clone)");
  icon->Tap();
  EXPECT_EQ(world().Find(AdIcon::kWindowName), nullptr);
  world().DestroyImmediate(world().Find("ReviewWindow(Clone)"));
  icon->Tap();
  engine::GameObject* window = world().Find(AdIcon::kWindowName);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->parent(), icon->gameObject()->parent());
  EXPECT_FLOAT_EQ(window->position().y, 20);
  EXPECT_EQ(icon->time, 0);
  Run(1);
  EXPECT_FALSE(Shown());  // it leaves at once
  icon->time = icon->entryTime;
  icon->Tap();  // its window is still open
  EXPECT_EQ(icon->window.get(), window);
}

TEST_F(AdIconTest, WithoutAVideoItHidesAndTheNextOfferComesSooner) {
  Set("adFill", "off");
  Build();
  icon->time = 10;
  Seconds(1.1f);
  EXPECT_FALSE(videos->isVideoReady());
  EXPECT_FALSE(Shown());
  EXPECT_FLOAT_EQ(icon->time, 210);
  EXPECT_FALSE(icon->isAdShow);
  EXPECT_EQ(LinesAbout("OnRewardedBasedVideoFailedToLoad()"), 1);
  Seconds(60);
  EXPECT_EQ(LinesAbout("OnRewardedBasedVideoFailedToLoad()"), 1);  // not asked again
}

TEST_F(AdIconTest, TheRewardCountsOnlyWhenItCameBeforeTheClose) {
  for (const char* how : {"reward", "closeEarly"}) {
    SCOPED_TRACE(how);
    Fresh();
    Set("adVideo", how);
    Build();
    Seconds(1.1f);
    videos->ShowRewardedVideo();
    Run(6);
    const bool rewarded = std::string(how) == "reward";
    EXPECT_EQ(videos->hasReward, rewarded);
    EXPECT_EQ(videos->TakeReward(), rewarded);
    EXPECT_FALSE(videos->TakeReward());  // taken once
    Seconds(1.1f);
    EXPECT_TRUE(videos->isVideoReady());  // the next one was asked for at the close
  }
}

}  // namespace
