/*
 * Sends batches over real HTTP to a collector thread on this machine, first through the sender
 * alone, then through a client with its outbox. A send yields nothing when the batch was taken and
 * a reason when it was not; the client keeps refused events and tries again. Since sending happens
 * on another thread in the client tests, they poll for a state before checking it.
 */
#include "platform/services/CurlAnalyticsSender.h"

#include <gtest/gtest.h>

#include "LocalCollector.h"
#include "ScriptedSender.h"
#include "engine/LogCapture.h"
#include "engine/TempFolder.h"
#include "engine/WallClock.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/AnalyticsProtocol.h"

namespace {

using namespace std::chrono_literals;
using Mode = LocalCollector::Mode;

// Two events, matching the count of 2 given to Send; the collector counts the events in the body
// and answers with that number.
const std::string kBatch = AnalyticsProtocol::BatchBody(
    {AnalyticsProtocol::EventRecord("app_open", "2026-01-05T09:00:00"),
     AnalyticsProtocol::EventRecord("app_open", "2026-01-05T10:00:00")});

// Short limits, so the case of a collector that never answers ends soon.
CurlAnalyticsSender::Timeouts Quick() { return {2000ms, 500ms}; }

TEST(CurlAnalyticsSender, PostsTheBatchAsJsonAndCountsItTakenOnTheCollectorsWord) {
  LocalCollector collector(Mode::Take);
  CurlAnalyticsSender sender(collector.url(), Quick());
  // The empty braces make a stop flag that stays false for the whole call.
  EXPECT_EQ(sender.Send(kBatch, 2, {}), std::nullopt);
  std::vector<std::string> requests = collector.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].starts_with("POST /e HTTP/1.1\r\n")) << requests[0];
  EXPECT_NE(requests[0].find("Content-Type: application/json\r\n"), std::string::npos);
  EXPECT_TRUE(requests[0].ends_with("\r\n\r\n" + kBatch)) << requests[0];
}

TEST(CurlAnalyticsSender, EveryOtherOutcomeIsARefusal) {
  struct Case {
    const char* what;
    std::optional<Mode> mode;  // none: nothing listens
    const char* reason;
  };
  for (const Case& c : {Case{"server error", Mode::Fail, "the collector answered 500"},
                        Case{"garbage", Mode::Garbage, "is not {\"accepted\": N}"},
                        Case{"no answer", Mode::Silent, "Timeout was reached"},
                        Case{"refused", std::nullopt, "Couldn't connect to server"}}) {
    SCOPED_TRACE(c.what);
    std::optional<LocalCollector> collector;
    if (c.mode) collector.emplace(*c.mode);
    // ClosedPort takes a port from the system and closes it again, so a connection there is
    // refused at once.
    CurlAnalyticsSender sender(
        collector ? collector->url() : LocalCollector::Url(LocalCollector::ClosedPort()), Quick());
    std::optional<std::string> refusal = sender.Send(kBatch, 2, {});
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find(c.reason), std::string::npos) << *refusal;
  }
}

TEST(CurlAnalyticsSender, GivesUpWhenTheAppQuits) {
  LocalCollector collector(Mode::Silent);
  // The second limit is a minute here, so that the flag ends the send and not a timeout.
  CurlAnalyticsSender sender(collector.url(), {2000ms, 60'000ms});
  std::atomic<bool> quit{false};
  std::optional<std::string> refusal;
  std::thread worker([&] { refusal = sender.Send(kBatch, 2, quit); });
  // The request has arrived before the flag is set, so the sender is stopped while waiting for its
  // answer, not before it began. The refusal is read only after the join, when the worker no
  // longer writes it.
  EXPECT_TRUE(WaitUntil([&] { return !collector.Requests().empty(); }));
  quit = true;
  worker.join();
  EXPECT_EQ(refusal, "stopped: the app is quitting");
}

// The whole way: refused by a failing collector, the events wait in the outbox and go once it
// takes them, none lost and none twice.
TEST(CurlAnalyticsSender, EventsOutlastAFailingCollector) {
  engine::TempFolder folder;
  engine::SimulatedWallClock clock(engine::ToTicks({2026, 1, 5, 9, 0, 0}));
  LocalCollector collector(Mode::Fail);
  AnalyticsClient::Options options;
  options.folder = folder.Path();
  options.clock = &clock;
  options.sender = std::make_unique<CurlAnalyticsSender>(collector.url(), Quick());
  // Retries within 10 to 20 ms bring the second request well inside the ten seconds WaitUntil
  // allows.
  options.firstRetry = 10ms;
  options.lastRetry = 20ms;
  AnalyticsClient client(std::move(options));
  for (int i = 0; i < 3; ++i) client.LogEvent("app_open");
  // A second request shows that the client tried again after a refusal, and all 3 events must
  // still be waiting then.
  ASSERT_TRUE(WaitUntil([&] { return collector.Requests().size() >= 2; }));
  EXPECT_EQ(client.Waiting(), 3u);
  collector.SetMode(Mode::Take);
  ASSERT_TRUE(WaitUntil([&] { return client.Sent() == 3; }));
  EXPECT_EQ(client.Waiting(), 0u);
}

// Without libcurl every send is refused with the reason, and the events wait in the outbox
// for a later start.
TEST(CurlAnalyticsSender, WithoutLibcurlTheEventsStayInTheOutbox) {
  engine::TempFolder folder;
  engine::SimulatedWallClock clock(engine::ToTicks({2026, 1, 5, 9, 0, 0}));
  LocalCollector collector(Mode::Take);
  // Builds new options for each client, since a client takes them over, but with the same folder,
  // so the later client finds the earlier one's outbox.
  auto options = [&](std::unique_ptr<AnalyticsSender> sender) {
    AnalyticsClient::Options o;
    o.folder = folder.Path();
    o.clock = &clock;
    o.sender = std::move(sender);
    return o;
  };
  engine::LogCapture log;
  {
    // The third argument names the library to load; no library has this name, so loading fails
    // even where libcurl is installed.
    AnalyticsClient client(options(std::make_unique<CurlAnalyticsSender>(
        collector.url(), Quick(), "libdiner-no-such-curl.so.4")));
    for (int i = 0; i < 3; ++i) client.LogEvent("app_open");
    // Reports are relayed on each poll before the log is counted. The count must be exactly 1: a
    // line repeated for each event would not pass.
    ASSERT_TRUE(WaitUntil([&] {
      client.RelayReports();
      return log.Count("not sent (libdiner-no-such-curl.so.4 cannot be opened (") == 1;
    }));
    EXPECT_EQ(client.Waiting(), 3u);
    EXPECT_EQ(client.Sent(), 0u);
  }
  EXPECT_TRUE(collector.Requests().empty());
  // The first client is gone by now, so these 3 events were read from the file. This one has no
  // sender and leaves them there.
  AnalyticsClient later(options(nullptr));
  EXPECT_EQ(later.Waiting(), 3u);
}

}  // namespace
