#include "app/FramePacer.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1 / 30.f;

// How many of `frames` frames are drawn, the pointer touched on those for which `touched` says so.
template <class Touched>
int Drawn(FramePacer& pacer, int frames, Touched touched) {
  int drawn = 0;
  for (int f = 0; f < frames; ++f) drawn += pacer.Frame(kFrame, touched(f));
  return drawn;
}

TEST(FramePacer, DrawsEveryFrameWhileTouchedAndTheIdleRateOtherwise) {
  struct Case {
    float idleFps;
    int touchedFrames;  // the first ones of 90
    int drawn;
  };
  for (Case c : {Case{10, 0, 30}, Case{15, 0, 45}, Case{0, 0, 90},
                 // touched for 1 s, drawn fully until 1.5 s after the last touch, then idle
                 Case{10, 30, 30 + 45 + 5}}) {
    SCOPED_TRACE(std::to_string(c.idleFps) + " fps, touched " + std::to_string(c.touchedFrames));
    FramePacer pacer(c.idleFps);
    EXPECT_EQ(Drawn(pacer, 90, [&](int f) { return f < c.touchedFrames; }), c.drawn);
  }
}

TEST(FramePacer, TheFirstFrameIsDrawn) {
  FramePacer pacer(10);
  EXPECT_TRUE(pacer.Frame(kFrame, false));
  EXPECT_FALSE(pacer.Frame(kFrame, false));
}

}  // namespace
