/*
 * Checks flip-book animation by stepping a world by hand and reading the frame, the normalized
 * time and the sprite shown after each step. Normalized time is the number of passes through the
 * clip, so 1 is the end of the first pass and a looping clip goes on beyond it. The tests cover
 * how clips end or wrap, which clock and speed they follow, when Play starts over, and how a
 * cloned template finds its own picture.
 */
#include "engine/fx/SpriteAnimation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "LogCapture.h"
#include "WorldFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// An actor with an Image and a SpriteAnimation that draws on it. A clip lasts 4 / 8 = 0.5 s, so a
// step of 0.125 s is exactly one frame, or 0.25 of normalized time, and the tests can compare
// floats without a tolerance.
class SpriteAnimationTest : public WorldFixture {
 protected:
  SpriteAnimationTest() {
    image_ = actor_->AddComponent<Image>();
    animation_ = actor_->AddComponent<SpriteAnimation>();
    Configure(*animation_);
  }

  // Two clips of four frames at 8 a second (half a second each): "walk" loops, "pop" does not.
  void Configure(SpriteAnimation& animation) {
    std::vector<Sprite> frames;
    for (int i = 0; i < 4; ++i) frames.push_back(Frame(i));
    animation.clips = {{"walk", frames, 8, true}, {"pop", frames, 8, false}};
  }
  // Frame i is the 10 x 10 cell that starts at x = 10 * i in the 40 x 10 sheet.
  Sprite Frame(int i) { return Sprite{&sheet_, Rect{10.f * static_cast<float>(i), 0, 10, 10}}; }

  // (frame, normalized time) after each step of `seconds`.
  std::vector<std::pair<int, float>> Watch(int steps, float seconds) {
    std::vector<std::pair<int, float>> seen;
    for (int i = 0; i < steps; ++i) {
      world_.Step(seconds);
      seen.emplace_back(animation_->frame(), animation_->normalizedTime());
      EXPECT_EQ(image_->sprite, Frame(animation_->frame()));
    }
    return seen;
  }

  TextureInfo sheet_{"CHAR/sheet", {}, 40, 10};
  GameObject* actor_ = world_.CreateObject("customer");
  Image* image_;
  SpriteAnimation* animation_;
};

using Seen = std::pair<int, float>;

TEST_F(SpriteAnimationTest, ClipThatDoesNotLoopEndsAtNormalizedTimeOneAndStaysThere) {
  int finished = 0;
  animation_->onFinished = [&] { ++finished; };
  animation_->Play("pop");
  EXPECT_EQ(image_->sprite, Frame(0));
  EXPECT_EQ(animation_->normalizedTime(), 0);

  // The fourth step reaches 0.5 s, where the frame number would be 4; the clip holds its last
  // frame, 3, instead. The fifth step changes nothing and does not call onFinished again.
  EXPECT_THAT(Watch(5, 0.125f),
              ElementsAre(Seen{1, 0.25f}, Seen{2, 0.5f}, Seen{3, 0.75f}, Seen{3, 1}, Seen{3, 1}));
  EXPECT_FALSE(animation_->isPlaying());
  EXPECT_EQ(finished, 1);

  // A huge last step lands on the end too.
  animation_->Play("pop");
  // The finished clip has started over without the restart flag. 0.3 s takes it to 0.6, and of the
  // two 5 s steps that follow only the first may call onFinished, so the count goes from 1 to 2.
  Watch(1, 0.3f);
  EXPECT_THAT(Watch(2, 5), ElementsAre(Seen{3, 1}, Seen{3, 1}));
  EXPECT_EQ(finished, 2);
}

TEST_F(SpriteAnimationTest, LoopingClipWrapsAroundAndCountsItsPasses) {
  int finished = 0;
  animation_->onFinished = [&] { ++finished; };
  animation_->Play("walk");

  // The frame wraps while the time keeps counting: at 1.25 five frames have gone by, which shows
  // frame 5 % 4 = 1.
  EXPECT_THAT(Watch(6, 0.125f), ElementsAre(Seen{1, 0.25f}, Seen{2, 0.5f}, Seen{3, 0.75f},
                                            Seen{0, 1}, Seen{1, 1.25f}, Seen{2, 1.5f}));
  EXPECT_TRUE(animation_->isPlaying());
  EXPECT_EQ(finished, 0);
}

TEST_F(SpriteAnimationTest, RunsOnFrameTimeAtItsOwnSpeed) {
  struct Case {
    float timeScale, speed, normalizedTime;  // after two steps of 0.125 s
  };
  // The expected value is 0.25 s * timeScale * speed / 0.5 s; for scale 1 and speed 0.5 that is
  // 0.25. A negative speed does not run backwards past the start: the time stays at 0.
  for (const Case& c : {Case{1, 1, 0.5f}, Case{2, 1, 1}, Case{1, 0.5f, 0.25f}, Case{0, 1, 0},
                        Case{2, 0.5f, 0.5f}, Case{1, -1, 0}}) {
    SCOPED_TRACE(testing::Message() << "x" << c.timeScale << " speed " << c.speed);
    world_.time().timeScale = c.timeScale;
    animation_->speed = c.speed;
    // The loop from the previous case is still playing, so without the restart flag its time would
    // carry over into this one.
    animation_->Play("walk", true);
    Watch(2, 0.125f);
    EXPECT_EQ(animation_->normalizedTime(), c.normalizedTime);
  }
}

TEST_F(SpriteAnimationTest, PlayRestartsOnlyWhenAskedOrForAnotherClip) {
  LogCapture log;
  animation_->Play("walk");
  Watch(1, 0.125f);

  animation_->Play("walk");
  EXPECT_EQ(animation_->normalizedTime(), 0.25f);
  animation_->Play("walk", true);
  EXPECT_EQ(animation_->normalizedTime(), 0);
  Watch(1, 0.125f);
  animation_->Play("pop");
  EXPECT_EQ(animation_->clipName(), "pop");
  EXPECT_EQ(animation_->normalizedTime(), 0);

  // An unknown clip leaves the current one playing and costs one log line that names it.
  animation_->Play("dance");
  EXPECT_EQ(animation_->clipName(), "pop");
  EXPECT_TRUE(animation_->isPlaying());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(log.Lines()[0], HasSubstr("dance"));

  Watch(1, 0.125f);
  animation_->Stop();
  // Stop freezes the clip where it is, at frame 1, rather than rewinding it or jumping to its end.
  EXPECT_THAT(Watch(2, 0.125f), ElementsAre(Seen{1, 0.25f}, Seen{1, 0.25f}));
  EXPECT_FALSE(animation_->isPlaying());
}

// Runs once for each kind of component that can show the frames. The animation is set up on the
// template, so the copy must write to the picture on its own object and leave the template's
// alone.
TEST_F(SpriteAnimationTest, CloneOfATemplatePlaysOnItsOwnPicture) {
  struct Target {
    const char* name;
    std::function<void(GameObject*)> add;
    std::function<Sprite(const GameObject*)> shown;
  };
  const Target targets[] = {
      {"Image", [](GameObject* o) { o->AddComponent<Image>(); },
       [](const GameObject* o) { return o->GetComponent<Image>()->sprite; }},
      {"SpriteRenderer", [](GameObject* o) { o->AddComponent<SpriteRenderer>(); },
       [](const GameObject* o) { return o->GetComponent<SpriteRenderer>()->sprite; }},
  };
  for (const Target& t : targets) {
    SCOPED_TRACE(t.name);
    GameObject* effect = world_.CreateTemplate("Effe_Heart");
    t.add(effect);
    auto* animation = effect->AddComponent<SpriteAnimation>();
    Configure(*animation);
    animation->playOnAwake = "walk";

    GameObject* copy = world_.Instantiate(effect);
    // The first frame is already showing when Instantiate returns, before any step of the world.
    EXPECT_EQ(t.shown(copy), Frame(0));
    Run(1, 0.125f);

    EXPECT_EQ(t.shown(copy), Frame(1));
    // The template never played, so its sprite is still the empty one it was created with.
    EXPECT_FALSE(t.shown(effect).valid());
    EXPECT_FALSE(animation->isPlaying());
  }
}

}  // namespace
}  // namespace engine
