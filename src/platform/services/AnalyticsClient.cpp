/*
 * Carries each event from LogEvent to the collector through the queue and the outbox, and carries
 * the worker's messages back to the log. The queue, the counts and the messages are shared under
 * one mutex. The outbox and the retry times have no lock of their own: once the worker runs, it
 * alone touches them, which lets disk and network work go on with the mutex released. Without a
 * worker, LogEvent writes the outbox itself through the same WriteQueued.
 */
#include "platform/services/AnalyticsClient.h"

#include <algorithm>
#include <sstream>
#include <system_error>

#include "engine/Scheduler.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/services/AnalyticsProtocol.h"

namespace {

constexpr float kRelayEverySeconds = 0.5f;
// What the worker says waits for the frame's thread; a world that never asks (a test without
// one) must not make it grow without end.
constexpr size_t kMostReports = 64;

// "1.5" for a wait of 1500 ms, "300" for five minutes.
std::string Seconds(std::chrono::milliseconds wait) {
  std::ostringstream text;
  text << std::chrono::duration<double>(wait).count();
  return text.str();
}

std::string Events(size_t count) {
  return std::to_string(count) + (count == 1 ? " event" : " events");
}

}  // namespace

// The worker starts last, because from then on the outbox is its own and stored_ needs the mutex.
// After an opt-out no worker starts, and stored_ stays 0.
AnalyticsClient::AnalyticsClient(Options options)
    : options_(std::move(options)), outbox_(options_.folder, options_.mostEvents) {
  if (options_.optOut) {
    for (const std::string& problem : outbox_.Clear()) engine::Log::Warning(problem);
    engine::Log::Info("analytics: switched off by the player: no event is kept or sent");
    return;
  }
  for (const std::string& problem : outbox_.Open()) engine::Log::Warning(problem);
  stored_ = outbox_.size();
  StartWorker();
}

void AnalyticsClient::StartWorker() {
  if (options_.worker) {
    try {
      // The std::thread constructor throws std::system_error when no thread can be started;
      // construction then goes on without one.
      worker_ = std::thread([this] { Work(); });
      return;
    } catch (const std::system_error& e) {
      engine::Log::Info(std::string("analytics: no worker thread (") + e.what() +
                        "); the outbox is written as the events come");
    }
  }
  if (options_.sender) {
    engine::Log::Warning("analytics: nothing is sent without a worker; events stay in the outbox");
    options_.sender.reset();
  }
}

AnalyticsClient::~AnalyticsClient() {
  if (worker_.joinable()) {
    {
      // Setting the flag under the lock keeps it from falling between the worker's check of its
      // condition and its going to sleep, where the notification would be missed and join would
      // wait on.
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
  }
  // Comes after the join, so that lines from the worker's last write are logged too.
  RelayReports();
}

void AnalyticsClient::LogEvent(std::string_view name) {
  if (options_.optOut) return;
  std::string record = AnalyticsProtocol::EventRecord(
      name, engine::FormatIsoDateTime(engine::FromTicks(options_.clock->Now())));
  size_t waiting = 0;
  bool kept = false;
  {
    std::lock_guard lock(mutex_);
    // Queued records count against the limit as well, so the outbox has room for each one handed
    // over. With a limit of 1000, 990 stored and 9 queued still admit one event; the next is
    // refused.
    waiting = queued_.size() + stored_;
    kept = waiting < options_.mostEvents;
    if (kept) {
      queued_.push_back(std::move(record));
      logged_.emplace_back(name);
      ++waiting;
    }
  }
  if (!kept) {
    engine::Log::Warning("analytics: the outbox is full (" + std::to_string(options_.mostEvents) +
                         " events): " + std::string(name) + " is not kept");
    return;
  }
  if (worker_.joinable()) {
    wake_.notify_one();
  } else {
    // WriteQueued releases and retakes this lock, which a lock_guard could not do. Its warnings
    // stay in reports_ until the next RelayReports.
    std::unique_lock lock(mutex_);
    WriteQueued(lock);
  }
  engine::Log::Info("analytics: event " + std::string(name) + " logged, " +
                    std::to_string(waiting) + " waiting in the outbox");
}

std::vector<std::string> AnalyticsClient::Logged() const {
  std::lock_guard lock(mutex_);
  return logged_;
}

// Both counts are read under one lock, so a record passing from the queue to the outbox is counted
// exactly once.
size_t AnalyticsClient::Waiting() const {
  std::lock_guard lock(mutex_);
  return queued_.size() + stored_;
}

size_t AnalyticsClient::Sent() const {
  std::lock_guard lock(mutex_);
  return sent_;
}

void AnalyticsClient::LendTo(engine::World& world) {
  AnalyticsService::LendTo(world);
  world.scheduler().InvokeRepeating(this, kRelayEverySeconds, kRelayEverySeconds,
                                    [this] { RelayReports(); });
}

void AnalyticsClient::RelayReports() {
  std::vector<std::pair<engine::Log::Level, std::string>> reports;
  {
    std::lock_guard lock(mutex_);
    // Taking the lines by swap keeps the lock short: the worker need not wait while they are
    // logged.
    reports.swap(reports_);
  }
  for (const auto& [level, line] : reports)
    level == engine::Log::Level::Info ? engine::Log::Info(line) : engine::Log::Warning(line);
}

void AnalyticsClient::Work() {
  std::unique_lock lock(mutex_);
  // Evaluated with the lock held. nextTry_ starts at the clock's epoch, so records found at launch
  // are due at once.
  auto sendDue = [this] {
    return options_.sender && stored_ > 0 && std::chrono::steady_clock::now() >= nextTry_;
  };
  auto due = [&] { return stop_ || !queued_.empty() || sendDue(); };
  while (true) {
    // A timed wait is needed only while records wait for a retry; otherwise a notification alone
    // can bring work.
    if (options_.sender && stored_ > 0)
      wake_.wait_until(lock, nextTry_, due);
    else
      wake_.wait(lock, due);
    // Also when stopping: an event handed over is never lost to the quit.
    WriteQueued(lock);
    if (stop_) return;
    if (sendDue()) SendBatch(lock);
  }
}

void AnalyticsClient::WriteQueued(std::unique_lock<std::mutex>& lock) {
  // Until none is left: more may come while the lock is let go, and a stop asked for meanwhile
  // must not leave them behind.
  while (!queued_.empty()) {
    // Copied, not moved out: the records stay in the queue, and so in the waiting count, until
    // they are stored. Events logged meanwhile join at the back, so erasing records.size() from
    // the front removes just those written.
    std::vector<std::string> records(queued_.begin(), queued_.end());
    lock.unlock();
    std::vector<std::string> problems;
    for (const std::string& record : records) outbox_.Append(record, problems);
    lock.lock();
    queued_.erase(queued_.begin(), queued_.begin() + static_cast<std::ptrdiff_t>(records.size()));
    stored_ = outbox_.size();
    Report(engine::Log::Level::Warning, std::move(problems));
  }
}

void AnalyticsClient::SendBatch(std::unique_lock<std::mutex>& lock) {
  // The batch is a copy. Its records leave the outbox only after the collector took them, so a
  // failed send loses nothing.
  std::vector<std::string> records = outbox_.Front(options_.batchSize);
  lock.unlock();
  std::optional<std::string> refusal =
      options_.sender->Send(AnalyticsProtocol::BatchBody(records), records.size(), stop_);
  std::vector<std::string> problems;
  if (refusal) {
    // A zero wait marks the first failure in a row. With the default options the waits run 1, 2, 4
    // and so on to 256 s, then stay at 300 s, since 512 is over the limit.
    retryWait_ =
        retryWait_.count() ? std::min(retryWait_ * 2, options_.lastRetry) : options_.firstRetry;
    nextTry_ = std::chrono::steady_clock::now() + retryWait_;
  } else {
    problems = outbox_.DropFront(records.size());
    // nextTry_ is already past, so the next batch follows at once: 120 records with a batch size
    // of 50 go as 50, 50 and 20.
    retryWait_ = {};
  }
  lock.lock();
  stored_ = outbox_.size();
  std::string events = Events(records.size());
  if (!refusal) {
    sent_ += records.size();
    // A refusal while stopping is not reported, as no next try would follow in this run.
    Report(engine::Log::Level::Info, {"analytics: the collector took " + events});
  } else if (!stop_) {
    Report(engine::Log::Level::Warning, {"analytics: " + events + " not sent (" + *refusal +
                                         "); next try in " + Seconds(retryWait_) + " s"});
  }
  Report(engine::Log::Level::Warning, std::move(problems));
}

// Call with the lock held. Once the list is full, new lines are dropped and the oldest stay.
void AnalyticsClient::Report(engine::Log::Level level, std::vector<std::string> lines) {
  for (std::string& line : lines)
    if (reports_.size() < kMostReports) reports_.emplace_back(level, std::move(line));
}
