#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/AnalyticsSender.h"

// A sender that answers as its script says (nothing: taken; a text: refused), taking every
// batch once the script is used up; or, while held, waits until the client stops it. It
// remembers what it was sent and when. Called on the client's worker, read by the test.
class ScriptedSender : public AnalyticsSender {
 public:
  using Clock = std::chrono::steady_clock;

  explicit ScriptedSender(std::deque<std::optional<std::string>> answers = {}, bool hold = false)
      : answers_(std::move(answers)), hold_(hold) {}

  std::optional<std::string> Send(const std::string& body, size_t count,
                                  const std::atomic<bool>& stop) override {
    std::unique_lock lock(mutex_);
    calls_.push_back({body, count, Clock::now()});
    if (hold_) {
      // A real sender looks at `stop` while its transfer runs, about once a second.
      while (!stop) {
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        lock.lock();
      }
      return std::string("stopped");
    }
    if (answers_.empty()) return std::nullopt;
    std::optional<std::string> answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

  struct Call {
    std::string body;
    size_t count;
    Clock::time_point when;
  };
  std::vector<Call> Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  mutable std::mutex mutex_;
  std::deque<std::optional<std::string>> answers_;
  bool hold_;
  std::vector<Call> calls_;
};

// Polls `done` every few milliseconds for at most ten seconds; true once it holds.
inline bool WaitUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 2000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}
