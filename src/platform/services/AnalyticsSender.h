#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

// Posts one batch of analytics events to the collector. Called on the analytics client's
// worker thread only, never on the frame's; a call may take as long as its own time-outs allow,
// but gives up soon after `stop` turns true (the app is quitting).
class AnalyticsSender {
 public:
  virtual ~AnalyticsSender() = default;
  // Nothing when the collector took all `count` events of `body`, else the reason (which
  // shows no event and of the address at most its host).
  virtual std::optional<std::string> Send(const std::string& body, size_t count,
                                          const std::atomic<bool>& stop) = 0;
};

// This build's sender to an endpoint that passed AnalyticsProtocol::EndpointProblem: libcurl's
// (defined beside CurlAnalyticsSender); a build without libcurl leaves that file out and defines
// its own (the browser's has none: null, and the events stay in the outbox).
std::unique_ptr<AnalyticsSender> MakeAnalyticsSender(const std::string& endpoint);
