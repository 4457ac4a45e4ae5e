#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/Log.h"
#include "platform/services/AnalyticsOutbox.h"
#include "platform/services/AnalyticsSender.h"
#include "platform/services/AnalyticsService.h"

namespace engine {
class WallClock;
}

// The analytics client: every event goes into the outbox in the data folder and, when there
// is a sender (a collector is configured), leaves it in batches once the collector took it.
// The frame's thread only hands events to a queue; a worker thread of the client writes the
// outbox and sends, retrying after a failure with a wait that doubles each time. What the
// worker has to say reaches the log on the frame's thread, which alone writes it. Without a
// worker (asked for, or a build that cannot start threads: the browser's) the outbox is written
// on the thread that logs the event, and nothing is sent.
class AnalyticsClient : public AnalyticsService {
 public:
  struct Options {
    std::filesystem::path folder;              // where the outbox lives
    const engine::WallClock* clock = nullptr;  // stamps the events
    std::unique_ptr<AnalyticsSender> sender;   // none: the events stay in the outbox
    bool optOut = false;  // the player said no: nothing is kept or sent, what was kept goes
    size_t mostEvents = AnalyticsOutbox::kMostEvents;
    size_t batchSize = 50;
    std::chrono::milliseconds firstRetry{1000};
    std::chrono::milliseconds lastRetry{std::chrono::minutes(5)};
    bool worker = true;
  };

  // Reads the outbox (on the calling thread, so that what it holds is known at once) and
  // starts the worker, if it can.
  explicit AnalyticsClient(Options options);
  // Stops the worker (a send under way gives up within about a second), keeps in the outbox
  // what it had not written yet, and logs what it still had to say.
  ~AnalyticsClient() override;

  void LogEvent(std::string_view name) override;
  std::vector<std::string> Logged() const override;
  size_t Waiting() const override;
  // Also has the world pass the worker's lines to the log, twice a second.
  void LendTo(engine::World& world) override;

  // Logs what the worker had to say since the last call (the frame's thread only).
  void RelayReports();
  // The events the collector has taken since the launch.
  size_t Sent() const;

 private:
  void StartWorker();
  void Work();
  // Writes the queued events into the outbox; then, when one is due, sends a batch. With the
  // lock held on entry and on return; it is let go for the disk and the network.
  void WriteQueued(std::unique_lock<std::mutex>& lock);
  void SendBatch(std::unique_lock<std::mutex>& lock);
  void Report(engine::Log::Level level, std::vector<std::string> lines);

  Options options_;
  AnalyticsOutbox outbox_;  // the worker's alone once it runs
  std::chrono::milliseconds retryWait_{0};
  std::chrono::steady_clock::time_point nextTry_{};

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::atomic<bool> stop_{false};  // set (under the lock) when the client goes
  // Guarded by mutex_:
  std::deque<std::string> queued_;  // records handed over, not in the outbox yet
  size_t stored_ = 0;               // records in the outbox
  size_t sent_ = 0;
  std::vector<std::string> logged_;
  std::vector<std::pair<engine::Log::Level, std::string>> reports_;

  std::thread worker_;
};
