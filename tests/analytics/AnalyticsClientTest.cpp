#include "platform/services/AnalyticsClient.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "ScriptedSender.h"
#include "engine/LogCapture.h"
#include "engine/TempFolder.h"
#include "engine/WallClock.h"
#include "platform/services/AnalyticsProtocol.h"

namespace {

using namespace std::chrono_literals;

class AnalyticsClientTest : public ::testing::Test {
 protected:
  // A client of the test's folder; `sender` (if any) is kept by the test too, to look at.
  std::unique_ptr<AnalyticsClient> Client(std::shared_ptr<ScriptedSender> sender = nullptr,
                                          size_t mostEvents = 100) {
    struct Shared : AnalyticsSender {
      std::shared_ptr<ScriptedSender> to;
      std::optional<std::string> Send(const std::string& b, size_t n,
                                      const std::atomic<bool>& s) override {
        return to->Send(b, n, s);
      }
    };
    AnalyticsClient::Options options;
    options.folder = folder_.Path();
    options.clock = &clock_;
    if (sender) {
      auto shared = std::make_unique<Shared>();
      shared->to = std::move(sender);
      options.sender = std::move(shared);
    }
    options.mostEvents = mostEvents;
    options.batchSize = 2;
    options.firstRetry = 10ms;
    options.lastRetry = 40ms;
    return std::make_unique<AnalyticsClient>(std::move(options));
  }
  size_t EventsIn(const std::vector<ScriptedSender::Call>& calls) {
    size_t events = 0;
    for (const auto& call : calls) events += nlohmann::json::parse(call.body)["events"].size();
    return events;
  }

  engine::TempFolder folder_;
  engine::SimulatedWallClock clock_{engine::ToTicks({2026, 1, 5, 9, 0, 0})};
  engine::LogCapture log_;
};

TEST_F(AnalyticsClientTest, WithoutACollectorEveryEventStaysInTheOutbox) {
  {
    auto client = Client();
    client->LogEvent("app_open");
    client->LogEvent("app_open");
    EXPECT_EQ(client->Waiting(), 2u);
    EXPECT_EQ(client->Logged(), (std::vector<std::string>{"app_open", "app_open"}));
  }
  std::ifstream outbox(folder_ / AnalyticsOutbox::kFileName);
  std::string line;
  std::getline(outbox, line);
  EXPECT_EQ(line, AnalyticsProtocol::EventRecord("app_open", "2026-01-05T09:00:00"));
  EXPECT_EQ(Client()->Waiting(), 2u);
}

// The quit comes while the worker may be writing the events before: each launch's events are
// all there at the next one, however the two threads meet.
TEST_F(AnalyticsClientTest, EveryEventHandedOverBeforeTheQuitIsKept) {
  for (size_t launch = 1; launch <= 100; ++launch) {
    auto client = Client(nullptr, 1000);
    ASSERT_EQ(client->Waiting(), 2 * (launch - 1));
    client->LogEvent("app_open");
    client->LogEvent("app_open");
  }
}

TEST_F(AnalyticsClientTest, SendsInBatchesUntilTheOutboxIsEmpty) {
  auto sender = std::make_shared<ScriptedSender>();
  auto client = Client(sender);
  for (int i = 0; i < 5; ++i) client->LogEvent("app_open");
  ASSERT_TRUE(WaitUntil([&] { return client->Sent() == 5; }));
  EXPECT_EQ(client->Waiting(), 0u);
  EXPECT_EQ(EventsIn(sender->Calls()), 5u);
  for (const auto& call : sender->Calls()) EXPECT_LE(call.count, 2u);
  client.reset();
  EXPECT_EQ(Client()->Waiting(), 0u);
}

// Refused, the batch waits 10, 20, then 40 ms (the longest wait) before the next try, and
// goes whole once the collector takes it.
TEST_F(AnalyticsClientTest, RetriesARefusedBatchAfterAGrowingWait) {
  auto sender = std::make_shared<ScriptedSender>(std::deque<std::optional<std::string>>{
      "the collector answered 500", "timed out", "garbage", "garbage"});
  auto client = Client(sender);
  client->LogEvent("app_open");
  ASSERT_TRUE(WaitUntil([&] { return client->Sent() == 1; }));
  std::vector<ScriptedSender::Call> calls = sender->Calls();
  ASSERT_EQ(calls.size(), 5u);
  for (auto [i, wait] : {std::pair{1, 10ms}, {2, 20ms}, {3, 40ms}, {4, 40ms}}) {
    SCOPED_TRACE(i);
    EXPECT_GE(calls[i].when - calls[i - 1].when, wait);
    EXPECT_EQ(calls[i].body, calls[0].body);
  }
  EXPECT_EQ(client->Waiting(), 0u);
}

// The worker never writes the log itself: its lines wait for the frame's thread.
TEST_F(AnalyticsClientTest, TheWorkersLinesReachTheLogOnTheFramesThread) {
  auto sender = std::make_shared<ScriptedSender>(
      std::deque<std::optional<std::string>>{"the collector answered 500"});
  auto client = Client(sender);
  client->LogEvent("app_open");
  ASSERT_TRUE(WaitUntil([&] { return client->Sent() == 1; }));
  EXPECT_EQ(log_.Count("not sent"), 0);
  client->RelayReports();
  EXPECT_EQ(log_.Count("analytics: 1 event not sent (the collector answered 500); next try in"), 1);
  EXPECT_EQ(log_.Count("analytics: the collector took 1 event"), 1);
}

// A send that hangs holds up neither the game, which goes on logging, nor the quit.
TEST_F(AnalyticsClientTest, ASendUnderWayHoldsUpNeitherTheGameNorTheQuit) {
  auto sender = std::make_shared<ScriptedSender>(std::deque<std::optional<std::string>>{}, true);
  auto client = Client(sender);
  client->LogEvent("app_open");
  ASSERT_TRUE(WaitUntil([&] { return sender->Calls().size() == 1; }));
  client->LogEvent("app_open");
  EXPECT_EQ(client->Waiting(), 2u);
  client.reset();
  EXPECT_EQ(Client()->Waiting(), 2u);
}

// The browser build starts no threads: each event is in the outbox file as soon as it is
// logged, and a collector given to such a client gets nothing, with one line saying so.
TEST_F(AnalyticsClientTest, WithoutAWorkerTheOutboxIsWrittenAtOnceAndNothingIsSent) {
  AnalyticsClient::Options options;
  options.folder = folder_.Path();
  options.clock = &clock_;
  options.sender = std::make_unique<ScriptedSender>();
  options.worker = false;
  AnalyticsClient client(std::move(options));
  client.LogEvent("app_open");
  std::ifstream outbox(folder_ / AnalyticsOutbox::kFileName);
  std::string line;
  std::getline(outbox, line);
  EXPECT_EQ(line, AnalyticsProtocol::EventRecord("app_open", "2026-01-05T09:00:00"));
  EXPECT_EQ(client.Waiting(), 1u);
  EXPECT_EQ(client.Sent(), 0u);
  EXPECT_EQ(log_.Count("analytics: nothing is sent without a worker; events stay in the outbox"),
            1);
}

TEST_F(AnalyticsClientTest, AFullOutboxRefusesTheNewEventWithOneLine) {
  auto client = Client(nullptr, 2);
  for (int i = 0; i < 3; ++i) client->LogEvent("app_open");
  EXPECT_EQ(client->Waiting(), 2u);
  EXPECT_EQ(client->Logged().size(), 2u);
  EXPECT_EQ(log_.Count("analytics: the outbox is full (2 events): app_open is not kept"), 1);
}

TEST_F(AnalyticsClientTest, SwitchedOffItKeepsAndSendsNothing) {
  Client()->LogEvent("app_open");
  AnalyticsClient::Options options;
  options.folder = folder_.Path();
  options.clock = &clock_;
  options.optOut = true;
  {
    AnalyticsClient client(std::move(options));
    client.LogEvent("app_open");
    EXPECT_EQ(client.Waiting(), 0u);
    EXPECT_TRUE(client.Logged().empty());
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / AnalyticsOutbox::kFileName));
  EXPECT_EQ(log_.Count("analytics: switched off by the player"), 1);
}

}  // namespace
