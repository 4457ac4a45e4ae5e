/*
 * Checks when scheduled calls run relative to game time and to the phases of a frame, and that
 * they end with their owner. The fixture steps the world frame by frame; callbacks either set a
 * flag, count, or write to the journal that the lifecycle probe also writes to, so one list shows
 * the order of both. Tests clear the journal after setup to leave only the frames under study.
 */
#include "engine/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LifecycleProbe.h"
#include "WorldFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class SchedulerTest : public WorldFixture {
 protected:
  // The frame (from 1) in which `ran` first became true, or 0 within `frames` frames.
  int FrameWhen(const bool& ran, int frames) {
    // The flag is taken by reference because the callback changes it during Step; a copy would
    // stay false.
    for (int frame = 1; frame <= frames; ++frame) {
      world_.Step(1 / 30.f);
      if (ran) return frame;
    }
    return 0;
  }

  std::vector<std::string> journal_;
  // Members are initialized in the order declared: the probe needs both the journal and its owner
  // to exist already.
  GameObject* owner_ = world_.CreateObject("owner");
  LifecycleProbe* probe_ = owner_->AddComponent<LifecycleProbe>(&journal_);
};

TEST_F(SchedulerTest, DelayedCallRunsAfterItsDelayOfScaledOrRealTime) {
  struct Case {
    float timeScale;
    bool unscaled;
    int frame;  // at 30 frames a second, 0 = never
  };
  // A frame lasts about 0.033 s, so a 0.09 s delay ends in frame 3 (0.1 s). At double speed two
  // frames already make 0.133 s. At time scale 0 scaled time stands still and the call never
  // comes, while unscaled calls still take 3 frames.
  const Case cases[] = {{1, false, 3}, {2, false, 2}, {0, false, 0}, {2, true, 3}, {0, true, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x" << c.timeScale << (c.unscaled ? " unscaled" : ""));
    world_.time().timeScale = c.timeScale;
    bool ran = false;
    world_.scheduler().Invoke(
        probe_, 0.09f, [&] { ran = true; }, c.unscaled);
    EXPECT_EQ(FrameWhen(ran, 10), c.frame);
    // The call at time scale 0 is still pending here and refers to this round's `ran`; left alone,
    // it would fire in a later round, after that variable is gone.
    world_.scheduler().CancelAll(probe_);
  }
}

TEST_F(SchedulerTest, RepeatingCallKeepsItsIntervalUntilCancelled) {
  std::vector<int> frames;
  int frame = 0;
  Scheduler::Id id =
      world_.scheduler().InvokeRepeating(owner_, 0.5f, 1.0f, [&] { frames.push_back(frame); });
  // The callback records this shared counter. With steps of 0.25 s the first call is due at 0.5 s,
  // frame 2, and then every four frames: 6 and 10. Without the cancel, frames 14 and 18 would
  // follow in the second loop.
  for (frame = 1; frame <= 10; ++frame) world_.Step(0.25f);
  world_.scheduler().Cancel(id);
  for (; frame <= 20; ++frame) world_.Step(0.25f);

  EXPECT_THAT(frames, ElementsAre(2, 6, 10));
  EXPECT_FALSE(world_.scheduler().IsPending(id));
}

TEST_F(SchedulerTest, PendingCallsDieWithTheirObject) {
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
    GameObject* customer = world_.CreateObject("customer");
    auto* behaviour = customer->AddComponent<LifecycleProbe>();
    int calls = 0;
    world_.scheduler().Invoke(behaviour, 0.5f, [&] { ++calls; });
    world_.scheduler().InvokeRepeating(customer, 0.2f, 0.2f, [&] { ++calls; });
    // A delayed destroy of a child is also under way when its parent goes, along with the calls
    // owned by the component and by the object itself.
    world_.Destroy(world_.CreateObject("bubble", customer), 0.5f);
    Run(1);

    if (immediate)
      world_.DestroyImmediate(customer);
    else
      world_.Destroy(customer);
    Run(60);

    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(world_.scheduler().HasPending(behaviour));
    EXPECT_FALSE(world_.scheduler().HasPending(customer));
  }
}

TEST_F(SchedulerTest, DelayedDestroyWaitsForItsFrameTime) {
  world_.Destroy(owner_, 0.5f);
  // Half a second is about 15 frames at 30 a second; checking after 14 and 16 leaves a frame of
  // slack for rounding.
  Run(14);
  EXPECT_NE(world_.Find("owner"), nullptr);
  Run(2);
  EXPECT_EQ(world_.Find("owner"), nullptr);
}

TEST_F(SchedulerTest, NextFrameCallRunsInTheFollowingFrameBeforeTheUpdates) {
  world_.scheduler().NextFrame(owner_, [&] {
    journal_.push_back("queued between frames");
    world_.scheduler().NextFrame(owner_,
                                 [&] { journal_.push_back("queued by a next-frame call"); });
  });
  probe_->onUpdate = [&] {
    world_.scheduler().NextFrame(owner_, [&] { journal_.push_back("queued in Update"); });
    // Clears itself so that only the first update queues a call; otherwise the third frame would
    // not be free of queued calls.
    probe_->onUpdate = nullptr;
  };
  journal_.clear();

  Run(1);
  EXPECT_THAT(journal_, ElementsAre("queued between frames", "owner.Start", "owner.Update",
                                    "owner.LateUpdate"));
  journal_.clear();
  Run(1);
  // Both calls were queued during the first frame, the nested one before the updates began, so it
  // also runs first. A call queued from within a next-frame call waits a frame instead of joining
  // the current batch.
  EXPECT_THAT(journal_, ElementsAre("queued by a next-frame call", "queued in Update",
                                    "owner.Update", "owner.LateUpdate"));
  journal_.clear();
  Run(1);
  EXPECT_THAT(journal_, ElementsAre("owner.Update", "owner.LateUpdate"));
}

TEST_F(SchedulerTest, EndOfFrameCallRunsAfterEveryUpdateAndLateUpdateOfItsFrame) {
  world_.CreateObject("later")->AddComponent<LifecycleProbe>(&journal_);
  // Gets both probes past their Start, which would otherwise appear in the journal.
  Run(1);
  probe_->onUpdate = [&] {
    world_.scheduler().EndOfFrame(owner_, [&] { journal_.push_back("end of frame"); });
    probe_->onUpdate = nullptr;
  };
  journal_.clear();

  Run(2);

  EXPECT_THAT(journal_, ElementsAre("owner.Update", "later.Update", "owner.LateUpdate",
                                    "later.LateUpdate", "end of frame", "owner.Update",
                                    "later.Update", "owner.LateUpdate", "later.LateUpdate"));
}

}  // namespace
}  // namespace engine
