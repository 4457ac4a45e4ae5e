/*
 * Exercises the pool of cook points: spending, the return of points over time, the labels, stored
 * values and points credited for time away. cookPointManager holds the pool, while an ExecManager
 * counts looping 15 s spans and reports them to it; effects and list resets that follow end up in
 * MessageLog objects. Build makes the scene and StartUp loads the pool before the task. Tests
 * about a relaunch call Restart and then Build again.
 */
#include "food/cookPointManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/CoreWorld.h"
#include "core/ExecManager.h"
#include "core/PreferenceStore.h"
#include "core/TimeManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

// The cook points with their labels and gauge, the hp task as the scene configures it (one
// span per 15 s, looping) and the effect and dish-list objects that hear from them.
class CookPointManagerTest : public CoreWorld {
 protected:
  void SetUp() override { Build(); }

  // Separate from SetUp so that a test can build the scene again after Restart, which gives every
  // pointer kept here a new object. The labels and the slider are made before the manager that
  // takes them, and the manager before the task whose execObject it is.
  void Build() {
    Add<TimeManager>("TimeManager");
    effects_ = Add<MessageLog>("effectManager", [](MessageLog& m) { m.numbers = {"EntryEffect"}; });
    foodWindow_ = Add<MessageLog>("foodWindow", [](MessageLog& m) { m.plain = {"Reset"}; });
    lifeText_ = Object("lifeText")->AddComponent<engine::Text>();
    recoverTimeText_ = Object("recoverTimeText")->AddComponent<engine::Text>();
    slider_ = Object("cookPointGauge")->AddComponent<engine::Slider>();
    points_ = Add<cookPointManager>("cookPointManager", [this](cookPointManager& c) {
      c.lifeText = lifeText_;
      c.recoverTimeText = recoverTimeText_;
      c.slider = slider_;
    });
    const ExecManager::ExecInfo span{.id = 0, .time = 15, .spanBase = 15, .isLoop = true};
    hpTask_ = Add<ExecManager>("hpExecManager", [&](ExecManager& e) {
      e.ownInfo = span;
      e.execInfoList[0] = span;
      e.execObject = points_->gameObject();
    });
  }

  // The game controller's part at start-up: the points, then the task that credits time away.
  void StartUp() {
    points_->Load();
    hpTask_->Load();
    Run(1);
  }

  MessageLog* effects_ = nullptr;
  MessageLog* foodWindow_ = nullptr;
  engine::Text* lifeText_ = nullptr;
  engine::Text* recoverTimeText_ = nullptr;
  engine::Slider* slider_ = nullptr;
  cookPointManager* points_ = nullptr;
  ExecManager* hpTask_ = nullptr;
};

TEST_F(CookPointManagerTest, OnePointReturnsEveryFifteenSecondsOfPlay) {
  StartUp();
  // 15 - 10 leaves 5 points. The checks at 14.9 s and 15.1 s stay a few frames off the 15 s mark,
  // so rounding in the summed frame times cannot tip them.
  points_->subLife(10);
  Run(447);  // 14.9 s
  EXPECT_EQ(points_->lifeNow, 5);
  EXPECT_TRUE(effects_->received.empty());
  Run(6);  // 15.1 s
  EXPECT_EQ(points_->lifeNow, 6);
  EXPECT_LT(points_->nowTime, 1.f) << "the time beyond the interval is dropped";
  EXPECT_EQ(effects_->received, std::vector<std::string>{"EntryEffect:22"});
  EXPECT_EQ(foodWindow_->Count("Reset"), 1);
  EXPECT_EQ(lifeText_->text, "06/15");
  EXPECT_FLOAT_EQ(slider_->value(), 6);
}

TEST_F(CookPointManagerTest, AFullPoolStandsStillAndNeverOverflows) {
  StartUp();
  // One point is missing, then 60 s pass: the first of the four spans fills the pool, and the
  // other three bring neither a point nor an effect.
  points_->subLife(1);
  Run(30 * 60);
  EXPECT_EQ(points_->lifeNow, 15);
  EXPECT_EQ(points_->nowTime, 0);
  EXPECT_EQ(effects_->Count("EntryEffect:22"), 1);
}

TEST_F(CookPointManagerTest, LabelsShowPointsAndTheTimeUntilFull) {
  StartUp();
  struct Case {
    int lifeMax, lifeNow;
    float nowTime;
    const char* life;
    const char* time;
  };
  // Each missing point counts as 30 units of nowTime, and the rest is rounded up: (15 - 5) x 30 -
  // 12.7 = 287.3, shown as 288 s or 04:48. Likewise (44 - 3) x 30 - 29.9 = 1200.1 becomes 20:01.
  for (const Case& c : {Case{15, 5, 12.7f, "05/15", "04:48"}, Case{15, 15, 0, "15/15", "00:00"},
                        Case{44, 3, 29.9f, "03/44", "20:01"}, Case{15, 0, 0, "00/15", "07:30"}}) {
    SCOPED_TRACE(c.life);
    points_->lifeMax = c.lifeMax;
    points_->lifeNow = c.lifeNow;
    points_->nowTime = c.nowTime;
    points_->setText();
    EXPECT_EQ(lifeText_->text, c.life);
    EXPECT_EQ(recoverTimeText_->text, c.time);
    EXPECT_FLOAT_EQ(slider_->maxValue, static_cast<float>(c.lifeMax));
    EXPECT_FLOAT_EQ(slider_->value(), static_cast<float>(c.lifeNow));
  }
}

TEST_F(CookPointManagerTest, ARaisedMaximumStopsAtFortyFourAndRefillsThePool) {
  StartUp();
  points_->lifeMax = 43;
  points_->lifeNow = 2;
  points_->nowTime = 11;
  points_->AddMaxLife();
  EXPECT_EQ(points_->lifeMax, 44);
  EXPECT_EQ(points_->lifeNow, 44);
  // At the ceiling the call still refills the pool, here from 4 to 44, and sends its effect, hence
  // two effects in all.
  points_->subLife(40);
  points_->AddMaxLife();
  EXPECT_EQ(points_->lifeMax, 44);
  EXPECT_EQ(points_->lifeNow, 44);
  EXPECT_EQ(points_->nowTime, 0);
  EXPECT_EQ(effects_->Count("EntryEffect:23"), 2);
  EXPECT_EQ(lifeText_->text, "44/44");
}

TEST_F(CookPointManagerTest, SpendingHasNoFloorAndCanCookComparesWithThePool) {
  StartUp();
  // Equality is enough. After 15 - 17 = -2 even a dish that costs nothing is refused, as 0 is more
  // than -2.
  EXPECT_TRUE(points_->canCook(15));
  EXPECT_FALSE(points_->canCook(16));
  points_->subLife(17);
  EXPECT_EQ(points_->lifeNow, -2);
  EXPECT_FALSE(points_->canCook(0));
}

TEST_F(CookPointManagerTest, StoredPoints) {
  struct Case {
    int storedMax, storedNow;  // -1: the key is missing
    int lifeMax, lifeNow;
  };
  // A maximum above 44 is cut to 44 and the pool with it; a maximum of 0 is replaced by 15, while
  // the stored 3 points are kept.
  for (const Case& c :
       {Case{20, 7, 20, 7}, Case{50, 50, 44, 44}, Case{-1, -1, 15, 15}, Case{0, 3, 15, 3}}) {
    SCOPED_TRACE(c.storedMax);
    Restart();
    if (c.storedMax >= 0) store().SetInt("lifeMax", c.storedMax);
    if (c.storedNow >= 0) store().SetInt("lifeNow", c.storedNow);
    Build();
    points_->Load();
    EXPECT_EQ(points_->lifeMax, c.lifeMax);
    EXPECT_EQ(points_->lifeNow, c.lifeNow);
  }
  EXPECT_TRUE(Logged("保存された lifeMax の値 0 は範囲外のため、15 で続けます。"));
}

TEST_F(CookPointManagerTest, PointsThatReturnedWhileAwayAreCreditedAtTheNextStart) {
  StartUp();
  // 15 - 12 leaves 3 points; the four spans of the absence bring them to 7, and the few seconds
  // left over are not carried into nowTime.
  points_->subLife(12);
  Run(90);  // 3 s of play: nowTime 6
  points_->Save();
  hpTask_->Save();
  ASSERT_TRUE(store().Flush());
  EXPECT_EQ(Committed()["lifeNow"], 3);
  EXPECT_EQ(Committed()["lifeMax"], 15);

  Restart();
  Away(62);  // with the 3 s already counted: four whole spans of 15 s
  Build();
  StartUp();
  EXPECT_EQ(points_->lifeNow, 7);
  EXPECT_LT(points_->nowTime, 0.1f) << "a restart begins the interval again";
  EXPECT_EQ(lifeText_->text, "07/15");
  EXPECT_TRUE(effects_->received.empty()) << "points credited for time away have no effect";

  Restart();
  // At least 40 spans, far more than the pool lacks, so the credit stops at 15.
  Away(10 * 60);
  Build();
  StartUp();
  EXPECT_EQ(points_->lifeNow, 15);
}

TEST_F(CookPointManagerTest, ManySpansAtOnceEndAsThatManySingleSpans) {
  StartUp();
  auto* single = Add<cookPointManager>("singleSpans");
  for (int spans : {0, 1, 3, 9, 100000}) {
    for (int start : {-3, 4, 15}) {
      SCOPED_TRACE(std::to_string(spans) + " spans from " + std::to_string(start));
      for (cookPointManager* c : {points_, single}) {
        c->lifeNow = start;
        c->nowTime = 7;
      }
      points_->gameObject()->SendMessage(ExecManager::kExecFromLoadMany, spans);
      // From -3 it takes 18 spans to fill the pool, so 30 single messages stand for any larger
      // number.
      for (int i = 0; i < std::min(spans, 30); ++i)
        single->gameObject()->SendMessage(ExecManager::kExecFromLoad);
      EXPECT_EQ(points_->lifeNow, single->lifeNow);
      EXPECT_EQ(points_->nowTime, single->nowTime);
    }
  }
}

}  // namespace
