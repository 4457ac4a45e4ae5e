/*
 * Tests small components one at a time, each on a bare object with just the parts it needs. Input
 * is queued and then read by the next frame, and timed components are checked by stepping a known
 * number of frames.
 */
#include <gtest/gtest.h>

#include "PresentationWorld.h"
#include "engine/LogCapture.h"
#include "engine/ui/Image.h"
#include "presentation/Swipe.h"
#include "presentation/TapDelete.h"
#include "presentation/TapStartMove.h"
#include "presentation/baseButton.h"
#include "presentation/inverseRotate.h"
#include "presentation/smoothScale.h"
#include "presentation/switchImage.h"

namespace {

using SmallComponentsTest = PresentationWorld;

TEST_F(SmallComponentsTest, SwipeNeedsMoreThanThirtyPixelsAlongItsMainAxis) {
  Swipe* swipe = world_.CreateObject("InputManager")->AddComponent<Swipe>();
  struct Case {
    float dx, dy;  // screen pixels, y up
    const char* direction;
  };
  // The larger move decides the axis, so 31 across and 40 up is "up". Exactly 30 is too short, and
  // an equal 40 and 40 has no main axis.
  for (const Case& c :
       {Case{25, 0, "none"}, Case{31, 40, "up"}, Case{31, 0, "right"}, Case{-31, 5, "left"},
        Case{10, -35, "down"}, Case{40, 40, "none"}, Case{0, 30, "none"}}) {
    SCOPED_TRACE(c.direction);
    engine::Vec2 start{300, 600};
    world_.input().QueuePointerDown(start);
    Frames();
    EXPECT_EQ(swipe->CheckSwipe(), "none");
    // Screen y grows downwards, so a swipe up of 40 ends at 600 - 40 = 560.
    world_.input().QueuePointerUp({start.x + c.dx, start.y - c.dy});
    Frames();
    EXPECT_EQ(swipe->CheckSwipe(), c.direction);
    Frames();
    // The direction is reported for one frame and is gone on the next.
    EXPECT_EQ(swipe->CheckSwipe(), "none");
  }
}

TEST_F(SmallComponentsTest, BlinkingPromptShowsThreeSecondsAndHidesHalfASecond) {
  engine::GameObject* prompt = world_.CreateObject("tapToStart");
  auto* image = prompt->AddComponent<engine::Image>();
  auto* blink = prompt->AddComponent<TapStartMove>();
  struct Step {
    int frames;
    float alpha;
  };
  // Frames of 0.25 s: shown until 3 s, hidden until 3.5 s, shown again.
  for (const Step& s :
       {Step{1, 1}, Step{10, 1}, Step{1, 0}, Step{1, 0}, Step{1, 1}, Step{11, 1}, Step{1, 0}}) {
    // 1 + 10 frames make 2.75 s, still shown; the 12th reaches 3 s and hides it, and the 14th
    // reaches 3.5 s and shows it again. Then 11 more are shown and the next one hides it. 0.25 is
    // exact in binary, so the sums meet the limits without rounding.
    for (int i = 0; i < s.frames; ++i) world_.Step(0.25f);
    EXPECT_FLOAT_EQ(image->color.a, s.alpha) << blink->moveTime;
  }
}

TEST_F(SmallComponentsTest, TapDeleteGoesOnTheRelease) {
  engine::Ref<engine::GameObject> overlay = world_.CreateObject("overlay");
  overlay->AddComponent<TapDelete>();
  world_.input().QueuePointerDown({10, 10});
  Frames();
  // The press alone must leave the overlay in place.
  EXPECT_TRUE(overlay);
  world_.input().QueuePointerUp({10, 10});
  Frames();
  EXPECT_FALSE(overlay);
}

TEST_F(SmallComponentsTest, SmoothScaleSwingsToItsGoalAndBack) {
  engine::GameObject* o = world_.CreateObject("pulse");
  o->AddComponentConfigured<smoothScale>([](smoothScale& s) {
    s.goal = {1.2f, 1.2f};
    s.duration = 0.5f;
  });
  // 15 frames of 1/30 s are 0.5 s, one full duration, so the scale is at its goal here and back at
  // 1 after 15 more.
  Frames(15);  // the swing starts with the first frame
  EXPECT_NEAR(o->localScale.x, 1.2f, 1e-4);
  Frames(15);
  EXPECT_NEAR(o->localScale.x, 1.0f, 1e-4);
}

TEST_F(SmallComponentsTest, InverseRotateStandsUprightUnderATurnedParent) {
  engine::GameObject* parent = world_.CreateObject("turned");
  parent->localRotation = 30;
  engine::GameObject* child = world_.CreateObject("label", parent);
  child->localRotation = 10;
  child->AddComponent<inverseRotate>();
  Frames();
  // Parent and child start at 30 + 10 = 40 degrees in the world. Upright means a world rotation of
  // 0, whatever the child's own angle was.
  EXPECT_NEAR(child->rotation(), 0, 1e-4);
}

TEST_F(SmallComponentsTest, BaseButtonLogsItsClicks) {
  engine::GameObject* o = world_.CreateObject("debugButton");
  // The tap at canvas point 0, 0 falls in the middle of this object; the size gives it an area to
  // hit.
  o->size = {100, 100};
  o->AddComponent<engine::Image>();
  o->AddComponent<baseButton>();
  engine::LogCapture log;
  TapAt({0, 0});
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"Click : debugButton"});
}

TEST_F(SmallComponentsTest, SwitchImageShowsEitherSide) {
  engine::GameObject* o = world_.CreateObject("switch");
  auto* image = o->AddComponent<engine::Image>();
  auto* picture = o->AddComponentConfigured<switchImage>([](switchImage& s) {
    s.onoffImage = {"UI/toggle_on", "UI/toggle_off"};
  });
  picture->OnClick();
  EXPECT_EQ(picture->nowSide, switchImage::kOff);
  EXPECT_EQ(image->sprite.texture->name, "UI/toggle_off");
  picture->OnClick();
  EXPECT_EQ(image->sprite.texture->name, "UI/toggle_on");
  picture->SetOffImage();
  // The second call changes nothing: SetOffImage() sets a side, while OnClick() flips it.
  picture->SetOffImage();
  EXPECT_EQ(picture->nowSide, switchImage::kOff);
}

}  // namespace
