/*
 * Queues pointer, wheel and back key events and checks how they spread over the frames that
 * follow. A test queues first, then steps the world and reads the state left by each step. A press
 * and the release after it come out on separate frames even when queued together, and what is
 * queued behind the release waits with it.
 */
#include "engine/Input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class InputTest : public WorldFixture {
 protected:
  Input& input() { return world_.input(); }

  // What the game sees in each of `frames` frames: "down", "held", "up", "back", "moved".
  std::vector<std::string> Frames(int frames) {
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
      // The step takes in queued events, so it has to come before the reads, which tell of this
      // frame alone.
      world_.Step(1 / 30.f);
      std::string state;
      // Joins the words in the order of the calls below, and the expected strings rely on that
      // order: "down held back", not "back down held". A quiet frame gives an empty string.
      auto add = [&](bool on, const char* word) {
        if (on) state += state.empty() ? word : std::string(" ") + word;
      };
      add(input().GetPointerDown(), "down");
      add(input().GetPointer(), "held");
      add(input().GetPointerUp(), "up");
      add(input().GetBackKeyUp(), "back");
      add(input().pointerMoved(), "moved");
      seen.push_back(state);
    }
    return seen;
  }
};

TEST_F(InputTest, PressAndReleaseQueuedTogetherFallOnDifferentFrames) {
  struct Case {
    const char* name;
    std::vector<bool> presses;  // true = down, false = up, queued in one go
    std::vector<std::string> frames;
  };
  // Each case ends in an empty frame, which shows that no state lingers. A second press while held
  // uses up a frame of its own, seen only as "held".
  const Case cases[] = {
      {"one tap", {true, false}, {"down held", "up", ""}},
      {"two taps", {true, false, true, false}, {"down held", "up", "down held", "up", ""}},
      {"a release without a press", {false}, {""}},
      {"a second press while held", {true, true, false}, {"down held", "held", "up", ""}},
  };
  // The cases share the fixture's one world, so each has to drain its queue before the next
  // begins.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool down : c.presses) {
      if (down)
        input().QueuePointerDown({320, 568});
      else
        input().QueuePointerUp({320, 568});
    }
    EXPECT_EQ(Frames(static_cast<int>(c.frames.size())), c.frames);
  }
}

TEST_F(InputTest, PointerIsGivenInScreenPixelsAndCanvasUnits) {
  struct Case {
    Vec2 screen, canvas;
  };
  // Without a camera the canvas is the screen's 640 x 1136, origin at the centre, y up.
  for (const Case& c :
       {Case{{320, 568}, {0, 0}}, Case{{0, 0}, {-320, 568}}, Case{{640, 1136}, {320, -568}}}) {
    input().QueuePointerDown(c.screen);
    input().QueuePointerUp(c.screen);
    // One frame for the press and one for the release, which cannot share it.
    Frames(2);
    EXPECT_EQ(input().pointerScreen(), c.screen);
    EXPECT_EQ(input().pointerWorld(), c.canvas);
  }
  // Both moves fall in one frame, and the later position is the one kept.
  input().QueuePointerMove({100, 100});
  input().QueuePointerMove({110, 90});
  EXPECT_THAT(Frames(2), ElementsAre("moved", ""));
  EXPECT_EQ(input().pointerScreen(), (Vec2{110, 90}));
}

TEST_F(InputTest, BackKeyIsReleasedOncePerFrameBesideThePointer) {
  input().QueueBackKey();
  input().QueuePointerDown({10, 10});
  // The first frame already has a back key, so this one waits for the next and comes out beside
  // the release.
  input().QueueBackKey();
  input().QueuePointerUp({10, 10});
  EXPECT_THAT(Frames(3), ElementsAre("down held back", "up back", ""));
}

TEST_F(InputTest, WheelNotchesOfAFrameAddUpAndLastOneFrame) {
  input().QueueWheel(1);
  input().QueueWheel(0.5f);
  input().QueuePointerDown({10, 10});
  input().QueuePointerUp({10, 10});
  input().QueueWheel(-2);
  Frames(1);
  EXPECT_FLOAT_EQ(input().wheel(), 1.5f);
  Frames(1);  // the turn queued after the release comes with it
  EXPECT_FLOAT_EQ(input().wheel(), -2);
  Frames(1);
  EXPECT_FLOAT_EQ(input().wheel(), 0);
}

}  // namespace
}  // namespace engine
