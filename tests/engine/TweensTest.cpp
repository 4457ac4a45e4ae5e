/*
 * Checks the easing curves on their own, then the tweens that a world advances with each step. The
 * tween tests start a tween on an object, step the world by chosen times and look at the property,
 * the completion callback and whether the tween is still known. Together they pin down the rules
 * callers lean on: exact end values, one callback at the very end, no time lost between legs, and
 * silence after a cancel, a replacement or the owner's destruction.
 */
#include "engine/Tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "LifecycleProbe.h"
#include "WorldFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Keeps one object without a parent, `cook_`, at the origin. Many tests use legs of 0.25 s and
// steps of 0.125 s, both exact in binary, so the positions halfway and at the end can be compared
// exactly.
class TweensTest : public WorldFixture {
 protected:
  // Steps frames of `seconds` and returns the x of `cook_` after each.
  std::vector<float> XsOver(int frames, float seconds) {
    std::vector<float> xs;
    for (int i = 0; i < frames; ++i) {
      world_.Step(seconds);
      xs.push_back(cook_->localPosition.x);
    }
    return xs;
  }

  Tweens& tweens() { return world_.tweens(); }
  GameObject* cook_ = world_.CreateObject("cook");
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, so a curve declared outside the range from Linear to OutElastic is
  // not covered here.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::OutElastic); ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0), 0);
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1), 1);
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.5f), 1);  // past the end stays at the end
  }
}

TEST(EaseTest, CurvesHaveTheirShapes) {
  struct Case {
    Ease ease;
    float t, value;
  };
  // InOutQuad is 2 * t * t in its first half, 0.125 at 0.25, and mirrored in the second: 1 - 2 *
  // 0.25 * 0.25 = 0.875. OutBounce first touches 1 at t = 1 / 2.75.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutBounce, 1 / 2.75f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.ease) << " at " << c.t);
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5);
  }
  // The overshooting curves leave [0, 1] on the way.
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1);
}

TEST_F(TweensTest, EndsExactlyOnTheTargetAndCallsBackOnce) {
  // One way to tween, with a function that starts it and one that reads back what it changed. Only
  // the "value" kind uses the float, since it has no property of the object to write to.
  struct Kind {
    const char* name;
    std::function<void(GameObject*, float& value, float duration, TweenOptions)> start;
    std::function<std::vector<float>(const GameObject*, float value)> read;
    std::vector<float> end;
  };
  const Kind kinds[] = {
      {"move",
       [&](GameObject* o, float&, float d, TweenOptions opt) {
         tweens().MoveTo(o, {0.1f, 0.3f, 1.85f}, d, std::move(opt));
       },
       [](const GameObject* o, float) {
         return std::vector<float>{o->localPosition.x, o->localPosition.y, o->localPosition.z};
       },
       {0.1f, 0.3f, 1.85f}},
      {"scale",
       [&](GameObject* o, float&, float d, TweenOptions opt) {
         tweens().ScaleTo(o, {0.1f, 0.3f}, d, std::move(opt));
       },
       [](const GameObject* o, float) {
         return std::vector<float>{o->localScale.x, o->localScale.y};
       },
       {0.1f, 0.3f}},
      {"rotate",
       [&](GameObject* o, float&, float d, TweenOptions opt) {
         tweens().RotateTo(o, 0.3f, d, std::move(opt));
       },
       [](const GameObject* o, float) { return std::vector<float>{o->localRotation}; },
       {0.3f}},
      {"value",
       [&](GameObject* o, float& v, float d, TweenOptions opt) {
         tweens().Value(
             o, 0.7f, 0.1f, d, [&v](float x) { v = x; }, std::move(opt));
       },
       [](const GameObject*, float v) { return std::vector<float>{v}; },
       {0.1f}},
  };
  struct Steps {
    const char* name;
    float duration;
    std::vector<float> steps;  // real seconds
    bool unscaled;
  };
  // Each pattern gives the tween at least its full duration, some far more. Thirty steps of 1 / 30
  // add up to a second only within float rounding, yet the tween has to be done at the thirtieth.
  // With no duration, one step is enough.
  const Steps patterns[] = {
      {"thirty frames for a second", 1, std::vector<float>(30, 1 / 30.f), false},
      {"uneven frames", 0.5f, {0.01f, 0.2f, 0.013f, 0.1f, 0.09f, 0.3f}, false},
      {"a huge last step", 0.6f, {0.25f, 0.25f, 5}, false},
      {"a huge real step", 0.6f, {0.1f, 30}, true},
      {"no duration", 0, {1 / 30.f}, false},
  };
  for (const Kind& kind : kinds) {
    for (const Steps& pattern : patterns) {
      SCOPED_TRACE(testing::Message() << kind.name << ", " << pattern.name);
      GameObject* o = world_.CreateObject("mover");
      // Start values for which from + (to - from) * 1 misses `to` in floats.
      o->localPosition = {0.7f, 3.3f, 0.3f};
      o->localScale = {0.7f, 3.3f};
      o->localRotation = 3.3f;
      float value = 0;
      int completed = 0;
      TweenOptions options;
      options.ease = Ease::OutQuad;
      options.unscaled = pattern.unscaled;
      options.onComplete = [&] { ++completed; };
      kind.start(o, value, pattern.duration, std::move(options));

      for (float step : pattern.steps) world_.Step(step);
      // Compares exactly, so ending within a rounding error of the target is a failure.
      EXPECT_EQ(kind.read(o, value), kind.end);
      EXPECT_EQ(completed, 1);
      Run(5);
      EXPECT_EQ(kind.read(o, value), kind.end);
      EXPECT_EQ(completed, 1);
      EXPECT_FALSE(tweens().IsTweening(o));
      world_.DestroyImmediate(o);
    }
  }
}

TEST_F(TweensTest, LoopLegsEachEndOnTheirEndValueAndTheCallbackFollowsTheLast) {
  struct Case {
    int loops;
    bool yoyo;
    std::vector<float> xs;  // after each frame; a frame is half a leg
    int completedAfter;     // frames
  };
  // Without yoyo the second leg starts over from 0, hence 5 after the first 10. With yoyo and
  // three loops the last leg runs forwards and the object rests at 10; the callback comes in frame
  // 6, not after each leg.
  const Case cases[] = {
      {3, true, {5, 10, 5, 0, 5, 10, 10, 10}, 6},
      {2, false, {5, 10, 5, 10, 10, 10}, 4},
      {1, true, {5, 10, 10}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loops << (c.yoyo ? " yoyo" : ""));
    // The start value is read from the object, so it has to be put back before each case.
    cook_->localPosition = {};
    int completedAt = 0, frame = 0;
    TweenOptions options;
    options.loops = c.loops;
    options.yoyo = c.yoyo;
    // A second call turns the frame number into -1, so calling back twice fails the check below
    // just as calling back at the wrong time does.
    options.onComplete = [&] { completedAt = completedAt ? -1 : frame; };
    tweens().MoveTo(cook_, {10, 0, 0}, 0.25f, std::move(options));

    std::vector<float> xs;
    for (frame = 1; frame <= static_cast<int>(c.xs.size()); ++frame) {
      world_.Step(0.125f);
      xs.push_back(cook_->localPosition.x);
    }
    EXPECT_THAT(xs, ElementsAreArray(c.xs));
    EXPECT_EQ(completedAt, c.completedAfter);
  }
}

TEST_F(TweensTest, ALegHandsItsLeftoverTimeToTheNextSoALoopLastsAsLongAtAnyFrameRate) {
  // An eighth of a second of delay, then ten legs of a quarter second: done after 2.625 s. At
  // 1 s the fourth leg, which runs backwards, is half done. At 24 frames a second every phase
  // ends on a frame; at 30 and 60 the delay or the legs end within one.
  for (int fps : {24, 30, 60}) {
    SCOPED_TRACE(fps);
    cook_->localPosition = {};
    const float step = 1.f / static_cast<float>(fps);
    int frames = 0, doneAfter = 0;
    // `until` is a total number of frames, not a number to add, and the playing stops early once
    // the tween is done. The frame is counted before the step so that the callback sees the number
    // of the frame it runs in.
    auto play = [&](int until) {
      while (frames < until && !doneAfter) {
        ++frames;
        world_.Step(step);
      }
    };
    TweenOptions options;
    options.delay = 0.125f;
    options.loops = 10;
    options.yoyo = true;
    options.onComplete = [&] { doneAfter = frames; };
    tweens().MoveTo(cook_, {10, 0, 0}, 0.25f, std::move(options));

    play(fps);
    EXPECT_NEAR(cook_->localPosition.x, 5, 1e-3);
    play(fps * 5);
    float doneAt = static_cast<float>(doneAfter) * step;
    // The end must come in the first frame at or after 2.625 s. If each phase dropped its leftover
    // at 30 frames a second, the delay would take 4 frames and each leg 8, which makes 84 frames
    // or 2.8 s instead of 79.
    EXPECT_GE(doneAt, 2.625f - 1e-3f);
    EXPECT_LT(doneAt, 2.625f + step);
    // Ten legs are an even number, so the last one runs backwards and ends at the start.
    EXPECT_EQ(cook_->localPosition.x, 0);
  }
}

TEST_F(TweensTest, EndlessLoopNeverCallsBackAndRunsUntilCancelled) {
  bool completed = false;
  TweenOptions options;
  // A negative count loops without end.
  options.loops = -1;
  options.yoyo = true;
  options.onComplete = [&] { completed = true; };
  Tweens::Id id = tweens().MoveTo(cook_, {10, 0, 0}, 0.25f, std::move(options));

  EXPECT_THAT(XsOver(6, 0.125f), ElementsAre(5, 10, 5, 0, 5, 10));
  Run(300);
  EXPECT_TRUE(tweens().IsTweening(cook_));
  // Cancelling ends the tween without counting as completion, so the callback stays silent.
  tweens().Cancel(id);
  Run(1);
  EXPECT_FALSE(tweens().IsTweening(cook_));
  EXPECT_FALSE(completed);
}

TEST_F(TweensTest, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
  TweenOptions options;
  options.delay = 0.25f;
  tweens().MoveTo(cook_, {10, 0, 0}, 0.25f, std::move(options));

  EXPECT_THAT(XsOver(2, 0.125f), ElementsAre(0, 0));
  cook_->localPosition.x = 2;  // moved by something else while the tween waits
  // The tween starts from the 2 it finds when the delay ends, not from the 0 at the time of the
  // call: halfway is 2 + (10 - 2) / 2 = 6.
  EXPECT_THAT(XsOver(3, 0.125f), ElementsAre(6, 10, 10));
}

TEST_F(TweensTest, UnscaledTweenRunsWhileFrameTimeStandsStill) {
  world_.time().timeScale = 0;
  TweenOptions unscaled;
  unscaled.unscaled = true;
  // With frame time stopped, this tween stays at its start while the unscaled one beside it
  // finishes.
  tweens().MoveTo(cook_, {10, 0, 0}, 0.5f);
  tweens().ScaleTo(cook_, {2, 2}, 0.5f, std::move(unscaled));

  Run(20);

  EXPECT_EQ(cook_->localPosition.x, 0);
  EXPECT_EQ(cook_->localScale, (Vec2{2, 2}));
}

TEST_F(TweensTest, TweenOfSomethingDestroyedEndsSilently) {
  struct Case {
    const char* name;
    // True for a tween that belongs to the component rather than the object, so that destroying
    // the component alone must end it.
    bool valueOwnedByComponent;
    std::function<void(GameObject*, Component*)> destroy;
  };
  const Case cases[] = {
      {"Destroy", false, [&](GameObject* o, Component*) { world_.Destroy(o); }},
      {"DestroyImmediate", false, [&](GameObject* o, Component*) { world_.DestroyImmediate(o); }},
      {"its owning component", true, [&](GameObject*, Component* c) { world_.Destroy(c); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* coin = world_.CreateObject("coin");
    auto* owner = coin->AddComponent<LifecycleProbe>();
    int completed = 0, applied = 0;
    TweenOptions options;
    options.onComplete = [&] { ++completed; };
    if (c.valueOwnedByComponent)
      tweens().Value(
          owner, 0, 1, 0.5f, [&](float) { ++applied; }, std::move(options));
    else
      tweens().MoveTo(coin, {0, 100, 0}, 0.5f, std::move(options));
    Run(3);

    c.destroy(coin, owner);
    Run(1);
    // Counted a frame after the destruction, so an update during that frame is tolerated but none
    // after it.
    int appliedWhenGone = applied;
    Run(30);

    EXPECT_EQ(completed, 0);
    EXPECT_EQ(applied, appliedWhenGone);
    EXPECT_EQ(tweens().size(), 0u);
    // In this case only the component was destroyed, and the coin is still there to be removed.
    if (c.valueOwnedByComponent) world_.DestroyImmediate(coin);
  }
}

TEST_F(TweensTest, NewTweenOfTheSamePropertyReplacesTheRunningOne) {
  std::vector<const char*> completed;
  auto note = [&](const char* name) {
    TweenOptions options;
    options.onComplete = [&completed, name] { completed.push_back(name); };
    return options;
  };
  tweens().MoveTo(cook_, {100, 0, 0}, 1, note("first move"));
  tweens().ScaleTo(cook_, {3, 3}, 1, note("scale"));
  Run(15);
  Vec3 from = cook_->localPosition;
  // MoveWorldTo and MoveTo both drive the position, so this replaces the first move although it is
  // another method. The scale is a separate property and runs on.
  tweens().MoveWorldTo(cook_, {-50, 20, 0}, 0.25f, note("second move"));
  Run(1);

  // The second move heads from where the first one left the object, alone.
  Vec3 step = cook_->localPosition - from;
  EXPECT_LT(step.x, 0);
  EXPECT_GT(step.y, 0);
  Run(40);
  EXPECT_EQ(cook_->localPosition, (Vec3{-50, 20, 0}));
  EXPECT_EQ(cook_->localScale, (Vec2{3, 3}));
  // The replaced move never calls back. The second move was started later but lasts only 0.25 s,
  // so it completes before the scale.
  EXPECT_THAT(completed, ElementsAre("second move", "scale"));
}

TEST_F(TweensTest, TweenAddedFromACompletionCallbackStartsCleanly) {
  int legs = 0;
  // Captures itself by reference and is copied into each tween's options, so it has to outlive
  // them all. The third call returns without starting another tween.
  std::function<void()> next = [&] {
    if (++legs == 3) return;
    TweenOptions options;
    options.onComplete = next;
    tweens().MoveTo(cook_, {10.f * static_cast<float>(legs + 1), 0, 0}, 0.25f, std::move(options));
  };
  TweenOptions options;
  options.onComplete = next;
  tweens().MoveTo(cook_, {10, 0, 0}, 0.25f, std::move(options));

  // Each new tween starts from where the last one ended and moves in the very next frame: 10 is
  // followed by 15, with no idle frame between.
  EXPECT_THAT(XsOver(8, 0.125f), ElementsAre(5, 10, 15, 20, 25, 30, 30, 30));
  EXPECT_EQ(legs, 3);
}

}  // namespace
}  // namespace engine
