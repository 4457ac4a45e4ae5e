/*
 * Runs the ad network with the presenter that draws its ads as objects in the world, and checks
 * them as a player meets them: found by name, closed through their buttons, or taking up room in
 * the camera's view. Settings have to be made before Lend, and an ad needs its second of loading
 * before it can be shown, so the tests wait a little longer than that first.
 */
#include "AdWorld.h"
#include "core/Aspect.h"
#include "engine/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/services/DrawnAdPresenter.h"
#include "services/AdNetManager.h"

namespace {

class DrawnAdsTest : public AdWorld {
 protected:
  // The screen has the layout's own size, so without a banner the view fits it exactly. Camera and
  // Aspect are in place before a test adds the banner's manager.
  DrawnAdsTest() {
    camera = Object("Main Camera");
    camera->AddComponent<engine::Camera>();
    aspect = camera->AddComponent<Aspect>();
    world().SetScreenSize({640, 1136});
  }
  // Runs the button's click handlers directly, without pointer input; what they change is looked
  // at after a further frame.
  void Press(const char* name) {
    engine::GameObject* button = world().Find(name);
    ASSERT_NE(button, nullptr) << name;
    for (auto& click : button->GetComponent<engine::Button>()->onClick) click();
  }
  engine::GameObject* camera;
  Aspect* aspect;
};

TEST_F(DrawnAdsTest, AVideoRewardsOnlyOnceItsCountdownHasRunOut) {
  struct Case {
    float watched;
    std::vector<std::string> events;
  };
  // The countdown is 3 seconds: closing after 2.5 gives no Rewarded, closing after 3.1 gives it,
  // ahead of Closed.
  for (const Case& c : {Case{2.5f, {"Loaded", "Opened", "Started", "Closed"}},
                        Case{3.1f, {"Loaded", "Opened", "Started", "Rewarded", "Closed"}}}) {
    SCOPED_TRACE(c.watched);
    heard.clear();
    Set("adVideoSeconds", "3");
    // Each pass lends a new network, so the second case does not start from the first one's state.
    LocalAdNetwork& network = Lend(true);
    Listen(network);
    network.Initialize(kKey);
    network.Load("unit");
    Seconds(1.1f);
    network.Show();
    Run(1);
    EXPECT_EQ(world().Find("adVideoCountdown")->GetComponent<engine::Text>()->text, "3");
    Seconds(c.watched);
    EXPECT_EQ(world().Find("adVideoDone") != nullptr, c.watched > 3);
    Press("adVideoClose");
    Run(1);
    EXPECT_EQ(heard, c.events);
    EXPECT_EQ(world().Find("adVideo"), nullptr);
  }
}

TEST_F(DrawnAdsTest, TheInterstitialStaysUntilThePlayerClosesIt) {
  LocalAdNetwork& network = Lend(true);
  int closed = 0;
  AdNetwork::Ad ad = network.Load(AdNetwork::Format::Interstitial, "unit", [&](AdNetwork::Event e) {
    closed += e == AdNetwork::Event::Closed;
  });
  Seconds(1.1f);
  network.Show(ad);
  // Long enough to show that no timer closes it.
  Seconds(30);
  ASSERT_NE(world().Find("adInterstitial"), nullptr);
  EXPECT_EQ(closed, 0);
  Press("adInterstitialClose");
  Run(1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(world().Find("adInterstitial"), nullptr);
}

// The menu bar's place in the layout: its foot is the layout's.
constexpr float kLayoutBottom = -568;

TEST_F(DrawnAdsTest, TheBannerHasAStripOfItsOwnBelowTheLayout) {
  Lend(true);
  Add<AdNetManager>(AdNetManager::kObjectName, [](AdNetManager& m) {
    m.Android_Banner = "banner";
    m.bannerStrip = 100;
  });
  Seconds(1.1f);
  engine::GameObject* banner = world().Find("adBanner");
  ASSERT_NE(banner, nullptr);
  engine::Rect strip = banner->WorldRect();
  EXPECT_FLOAT_EQ(strip.y + strip.h, kLayoutBottom);
  EXPECT_FLOAT_EQ(strip.y, kLayoutBottom - 100);
  // The whole layout and the strip are in view, which the letterboxing fits to the screen.
  auto* view = camera->GetComponent<engine::Camera>();
  // The view is 1136 + 100 = 1236 units high, so half is 618. It runs from 568 down to -668, which
  // puts its middle at -50. To keep 640 units across in proportion, the picture narrows to 1136 /
  // 1236 of the screen's width.
  EXPECT_FLOAT_EQ(view->orthographicSize, 618);
  EXPECT_FLOAT_EQ(camera->position().y, -50);
  EXPECT_FLOAT_EQ(aspect->baseHeight, 1236);
  EXPECT_NEAR(view->viewport.w, 1136.f / 1236, 1e-4);
}

TEST_F(DrawnAdsTest, WithoutABannerTheLayoutKeepsTheWholeView) {
  Set("adFill", "off");
  Lend(true);
  Add<AdNetManager>(AdNetManager::kObjectName, [](AdNetManager& m) { m.Android_Banner = "b"; });
  // Well past the second a load takes, so the missing banner is a refusal and not a wait; the half
  // height stays 1136 / 2 = 568.
  Seconds(2);
  EXPECT_EQ(world().Find("adBanner"), nullptr);
  EXPECT_FLOAT_EQ(camera->GetComponent<engine::Camera>()->orthographicSize, 568);
  EXPECT_FLOAT_EQ(aspect->baseHeight, 1136);
}

}  // namespace
