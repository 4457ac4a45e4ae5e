#include "app/MeasurementServices.h"

#include <gtest/gtest.h>

#include "LocalCollector.h"
#include "ScriptedSender.h"
#include "engine/LogCapture.h"
#include "engine/Settings.h"
#include "engine/TempFolder.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/services/AnalyticsService.h"

namespace {

// One start's world with the measurement services lent as a window's run or a headless one.
class MeasurementServicesTest : public ::testing::Test {
 protected:
  AnalyticsService& Lend(bool interactive) {
    services_.LendTo(world_, &settings_, interactive);
    return *world_.GetService<AnalyticsService>();
  }

  engine::TempFolder folder_;
  engine::SimulatedWallClock clock_{engine::ToTicks({2026, 1, 5, 9, 0, 0})};
  engine::Settings settings_;
  engine::LogCapture log_;
  LocalCollector collector_{LocalCollector::Mode::Take};
  MeasurementServices services_;
  engine::World world_{[this] {
    engine::Platform platform;
    platform.clock = &clock_;
    platform.dataFolder = folder_.Path();
    return platform;
  }()};
};

TEST_F(MeasurementServicesTest, AWindowsRunSendsToTheConfiguredCollector) {
  settings_.Set(MeasurementServices::kEndpointSetting, collector_.url());
  AnalyticsService& analytics = Lend(true);
  analytics.LogEvent("app_open");
  ASSERT_TRUE(WaitUntil([&] { return collector_.Requests().size() == 1; }));
  EXPECT_NE(collector_.Requests()[0].find(R"({"events":[{"name":"app_open")"), std::string::npos);
  // The collector has the batch before the client has its answer: stopping in between would
  // give the send up, and the batch would wait for the next start.
  ASSERT_TRUE(WaitUntil([&] { return analytics.Waiting() == 0; }));
  services_.Stop();
  EXPECT_EQ(log_.Count("analytics: the collector took 1 event"), 1);
}

// Without a collector it may use, the event waits in the outbox, and the line says why.
TEST_F(MeasurementServicesTest, OtherwiseNothingLeavesTheOutbox) {
  struct Case {
    std::string endpoint;
    bool interactive;
    const char* line;
  };
  for (const Case& c :
       {Case{"", true, ""},
        Case{"http://collect.example.com/e", true,
             "analytics: the setting analyticsEndpoint is plain http to another machine than "
             "this one; events stay in the outbox"},
        Case{collector_.url(), false,
             "analytics: a headless run sends nothing; events stay in the outbox"}}) {
    SCOPED_TRACE(c.endpoint);
    log_.Clear();
    settings_.Set(MeasurementServices::kEndpointSetting, c.endpoint);
    Lend(c.interactive).LogEvent("app_open");
    services_.Stop();
    if (*c.line) {
      EXPECT_EQ(log_.Count(c.line), 1);
    }
    EXPECT_EQ(log_.Count("collect.example.com"), 0);
  }
  EXPECT_EQ(Lend(false).Waiting(), 3u);
  EXPECT_TRUE(collector_.Requests().empty());
}

}  // namespace
