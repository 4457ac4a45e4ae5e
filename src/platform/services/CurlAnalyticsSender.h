#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/services/AnalyticsSender.h"

// Posts batches over HTTP(S) with libcurl: certificates checked, no redirect followed, nothing
// but http and https. Only this file needs libcurl, so a build without it leaves it out. The
// binary does not link libcurl: the sender opens it when it is made (engine::LateLibrary), and
// without it every send is refused with the reason, so the events stay in the outbox.
class CurlAnalyticsSender : public AnalyticsSender {
 public:
  struct Timeouts {
    std::chrono::milliseconds connect{10'000};
    std::chrono::milliseconds whole{30'000};
  };

  static constexpr const char* kLibrary = "libcurl.so.4";

  // `endpoint` must pass AnalyticsProtocol::EndpointProblem; `library` is libcurl's file (a test
  // names one that is missing).
  CurlAnalyticsSender(std::string endpoint, Timeouts timeouts,
                      const std::string& library = kLibrary);
  ~CurlAnalyticsSender() override;

  std::optional<std::string> Send(const std::string& body, size_t count,
                                  const std::atomic<bool>& stop) override;

 private:
  class Curl;

  std::string endpoint_;
  Timeouts timeouts_;
  std::unique_ptr<Curl> curl_;
};
