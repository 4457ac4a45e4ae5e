#pragma once

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/WallClock.h"
#include "engine/World.h"

namespace engine {

// A world as the headless game runs it: a simulated clock on 2026-01-05 09:00 (a Monday),
// seed 1, an empty runtime folder of its own.
class WorldFixture : public ::testing::Test {
 protected:
  // Steps `frames` frames of `seconds` of real time each.
  void Run(int frames, float seconds = 1 / 30.f) {
    for (int i = 0; i < frames; ++i) world_.Step(seconds);
  }

  static Platform Lend(WallClock& clock, const std::filesystem::path& runtimeDir, uint64_t seed) {
    Platform platform;
    platform.clock = &clock;
    platform.runtimeDir = runtimeDir;
    platform.seed = seed;
    return platform;
  }

  TempFolder runtimeDir_;
  SimulatedWallClock clock_{ToTicks({2026, 1, 5, 9, 0, 0})};
  World world_{Lend(clock_, runtimeDir_.Path(), 1)};
};

}  // namespace engine
