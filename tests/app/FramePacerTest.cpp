#include "app/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

TEST(FramePacer, StepsTheGameByTheRealTimeWhateverAFrameCost) {
  // Frames that take 5 ms, 40 ms (late) and 0 ms of work: the steps add up to the time that
  // passed, so the game keeps its rate however the drawing went.
  Clock::time_point now{};
  FramePacer pacer(now);
  float stepped = 0;
  for (int work : {5, 40, 0, 5, 5, 120, 5}) {
    stepped += pacer.Begin(now);
    now += milliseconds(work);
    Clock::time_point next = pacer.Next(now, false);
    EXPECT_GE(next, now);
    now = next;
  }
  stepped += pacer.Begin(now);
  EXPECT_NEAR(stepped, std::chrono::duration<float>(now - Clock::time_point{}).count(), 1e-4);
}

TEST(FramePacer, KeepsToThirtyFramesASecondAndFewInTheBackground) {
  Clock::time_point start{};
  FramePacer pacer(start);
  Clock::time_point now = start;
  for (int f = 0; f < 30; ++f) {
    pacer.Begin(now);
    now = pacer.Next(now + milliseconds(2), false);
  }
  EXPECT_NEAR(std::chrono::duration<double>(now - start).count(), 1.0, 1e-6);
  // A frame late by more than a beat starts the beat anew rather than rushing the next ones.
  pacer.Begin(now);
  Clock::time_point late = now + milliseconds(100);
  EXPECT_EQ(pacer.Next(late, false), late);
  EXPECT_EQ(pacer.Next(late, true) - late, milliseconds(200));
}

}  // namespace
