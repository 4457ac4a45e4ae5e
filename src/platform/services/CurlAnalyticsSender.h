#pragma once

#include <chrono>
#include <string>

#include "platform/services/AnalyticsSender.h"

// Posts batches over HTTP(S) with libcurl: certificates checked, no redirect followed, nothing
// but http and https. Only this file needs libcurl, so a build without it leaves it out.
class CurlAnalyticsSender : public AnalyticsSender {
 public:
  struct Timeouts {
    std::chrono::milliseconds connect{10'000};
    std::chrono::milliseconds whole{30'000};
  };

  // `endpoint` must pass AnalyticsProtocol::EndpointProblem.
  explicit CurlAnalyticsSender(std::string endpoint, Timeouts timeouts);

  std::optional<std::string> Send(const std::string& body, size_t count,
                                  const std::atomic<bool>& stop) override;

 private:
  std::string endpoint_;
  Timeouts timeouts_;
};
