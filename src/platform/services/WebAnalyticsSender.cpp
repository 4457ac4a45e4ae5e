#include "engine/Log.h"
#include "platform/services/AnalyticsSender.h"

// The browser build has no libcurl, and its client has no worker thread to send from: the
// events stay in the outbox in the save folder, and the log says so once.
std::unique_ptr<AnalyticsSender> MakeAnalyticsSender(const std::string&) {
  engine::Log::Info("analytics: the browser build sends no events; they stay in the outbox");
  return nullptr;
}
