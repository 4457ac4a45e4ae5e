/*
 * Runs the four measurement components in a small world and checks what they leave in the log, the
 * inspector's snapshot and the outbox file. A test lends the services, adds the objects and then
 * steps frames, in which the components start and look for their services; leaving the lending out
 * gives the case without services. Clock, settings and data folder belong to the fixture, so times
 * and texts can be compared exactly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Settings.h"
#include "engine/TempFolder.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/OrganicAttribution.h"
#include "platform/services/RecordingPush.h"
#include "services/MyTrakly.h"
#include "services/SkyhubAnalytics.h"
#include "services/SkyhubMessagingInitializer.h"
#include "services/TraklyTrackerCallbacks.h"

namespace {

// A distinctive text, so that finding it in some output can only mean the key got there.
constexpr const char* kKey = "s3cret-Dev-Key";

// The main scene's four measurement objects in a world lent the headless services, with the
// settings of a build: an attribution key (a secret) and the app identifier.
class MeasurementWorld : public ::testing::Test {
 protected:
  MeasurementWorld() {
    settings_.MarkSecret(MyTrakly::kDevKeySetting);
    settings_.Set(MyTrakly::kDevKeySetting, kKey);
    settings_.Set(MyTrakly::kPackageNameSetting, "jp.example.diner");
  }
  // No sender is set in the options, so logged events stay in the outbox, where the tests can
  // count and read them.
  void LendServices() {
    AnalyticsClient::Options options;
    options.folder = folder_.Path();
    options.clock = &clock_;
    analytics_ = std::make_unique<AnalyticsClient>(std::move(options));
    analytics_->LendTo(world_);
    push_.LendTo(world_);
    attribution_.LendTo(world_);
  }
  void AddObjects() {
    world_.CreateObject(SkyhubAnalytics::kObjectName)->AddComponent<SkyhubAnalytics>();
    world_.CreateObject(SkyhubMessagingInitializer::kObjectName)
        ->AddComponent<SkyhubMessagingInitializer>();
    world_.CreateObject(MyTrakly::kObjectName)->AddComponent<MyTrakly>();
    world_.CreateObject(TraklyTrackerCallbacks::kObjectName)
        ->AddComponent<TraklyTrackerCallbacks>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world_.Step(1 / 30.f);
  }
  // Ends the client before reading, because its worker may still be writing. Take snapshots and
  // step frames before this call: the analytics service is gone afterwards.
  std::string Outbox() {
    analytics_.reset();  // the worker has written everything
    std::ifstream in(folder_ / AnalyticsOutbox::kFileName);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  engine::TempFolder folder_;
  engine::SimulatedWallClock clock_{engine::ToTicks({2026, 1, 5, 9, 0, 0})};
  engine::Settings settings_;
  engine::LogCapture log_;
  std::unique_ptr<AnalyticsClient> analytics_;
  RecordingPush push_;
  OrganicAttribution attribution_;
  // Declared last because its initializer uses the clock, settings and folder above. Members are
  // destroyed in reverse order, so the world also goes before the services it was lent.
  engine::World world_{Lend(clock_, settings_, folder_.Path())};

 private:
  static engine::Platform Lend(engine::WallClock& clock, engine::Settings& settings,
                               const std::filesystem::path& folder) {
    engine::Platform platform;
    platform.clock = &clock;
    platform.settings = &settings;
    platform.dataFolder = folder;
    return platform;
  }
};

// Ten frames with a count of 1 show that the work belongs to the start and is not repeated each
// frame.
TEST_F(MeasurementWorld, EachDoesItsWorkOnceWhenItStarts) {
  LendServices();
  AddObjects();
  Frames(10);
  EXPECT_EQ(log_.Count("analytics: event app_open logged, 1 waiting in the outbox"), 1);
  EXPECT_EQ(log_.Count("TraklyTrackerCallbacks:: got conversion data = "
                       R"({"appId":"jp.example.diner","message":"organic install",)"
                       R"("status":"Organic"})"),
            1);
  // Compared as parsed JSON, so spacing and member order do not matter here, unlike in the outbox
  // text below.
  EXPECT_EQ(world_.inspector().Snapshot()["analytics"],
            nlohmann::json::parse(R"({"events": ["app_open"], "outbox": 1})"));
  EXPECT_EQ(Outbox(), R"({"name":"app_open","time":"2026-01-05T09:00:00"})"
                      "\n");
}

TEST_F(MeasurementWorld, TheDeveloperKeyAppearsNowhere) {
  LendServices();
  AddObjects();
  // Gives the push component something to log as well, so its line is among those searched for the
  // key.
  push_.DeliverToken("token-1");
  Frames(10);
  std::string snapshot = world_.inspector().Snapshot().dump();
  EXPECT_EQ(snapshot.find(kKey), std::string::npos);
  for (const std::string& line : log_.Lines()) EXPECT_EQ(line.find(kKey), std::string::npos);
  EXPECT_EQ(Outbox().find(kKey), std::string::npos);
  EXPECT_EQ(settings_.Describe().find(kKey), std::string::npos);
}

TEST_F(MeasurementWorld, AttributionWithoutAKeyOnlyLogsItsError) {
  // Replaces the key from the fixture before the components start.
  settings_.Set(MyTrakly::kDevKeySetting, "");
  LendServices();
  AddObjects();
  Frames(3);
  EXPECT_EQ(log_.Count("TraklyTrackerCallbacks:: got conversion data error = no developer key"), 1);
  // The error line reads "data error = ", so it does not match this text; a count of 0 means no
  // conversion data was logged.
  EXPECT_EQ(log_.Count("got conversion data = "), 0);
}

// A token and messages are logged whole, as one line each, whatever bytes they hold; what came
// before the subscription is logged when it starts.
TEST_F(MeasurementWorld, PushTokensAndMessagesAreLoggedAsSafeText) {
  LendServices();
  // Delivered before the component exists, so the service has to hold the token until someone
  // subscribes.
  push_.DeliverToken("early-token");
  AddObjects();
  Frames(1);
  EXPECT_EQ(log_.Count("SkyhubMessaging, NEW MESSAGE: early-token"), 1);
  struct Case {
    std::string token;
    PushService::Data data;
    std::string line;
  };
  std::string longValue(3000, 'a');
  // Control characters become visible escapes, so a line break in a token cannot start a second
  // log line, and bytes that are not valid UTF-8 become the replacement character EF BF BD. The
  // long value gives {"long":"..."} with 9 + 3000 + 2 = 3011 bytes, of which 2000 are shown.
  for (const Case& c : {
           Case{"tok\n[error] forged", {}, "SkyhubMessaging, NEW MESSAGE: tok\\n[error] forged"},
           Case{"\x1b[31mred\xff", {}, "SkyhubMessaging, NEW MESSAGE: \\x1b[31mred\xEF\xBF\xBD"},
           Case{"",
                {{"title", "お知らせ\r\n"}, {"\xc3", "x"}},
                "SkyhubMessaging, NEW MESSAGE: "
                "{\"title\":\"お知らせ\\r\\n\",\"\xEF\xBF\xBD\":\"x\"}"},
           Case{"", {{"long", longValue}}, "... (2000 of 3011 bytes)"},
       }) {
    SCOPED_TRACE(c.line);
    log_.Clear();
    // A case without data is a token; the others are messages, and their token is unused.
    if (c.data.empty())
      push_.DeliverToken(c.token);
    else
      push_.DeliverMessage(c.data);
    // The log was cleared for this case, so a single entry means the delivery was logged once and
    // in one piece.
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(log_.Lines()[0].find('\n'), std::string::npos);
    EXPECT_NE(log_.Lines()[0].find(c.line), std::string::npos) << log_.Lines()[0];
  }
}

// LendServices is left out on purpose. Each component reports its missing service once in three
// frames, and the frame count shows the world kept stepping.
TEST_F(MeasurementWorld, WithoutTheirServicesTheyLogAnErrorAndPlayGoesOn) {
  AddObjects();
  Frames(3);
  for (const char* line : {"SkyhubAnalytics: no analytics service",
                           "SkyhubMessagingInitializer: no push message service",
                           "MyTrakly: no install-attribution service"})
    EXPECT_EQ(log_.Count(line), 1) << line;
  EXPECT_EQ(world_.time().frameCount, 3);
}

}  // namespace
