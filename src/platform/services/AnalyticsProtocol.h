#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the analytics client writes and speaks, with no file or network of its own: the record
// of one event (a line of the outbox), the body of a batch posted to the collector, the answer
// that counts as taken, and the endpoints it may post to. docs/data-formats.md describes them.
namespace AnalyticsProtocol {

// The standard name of the app-open event.
inline constexpr const char* kAppOpen = "app_open";

// One event as the outbox keeps it and the batch carries it: {"name": ..., "time": ...} on one
// line, `time` the local time it was logged, "YYYY-MM-DDTHH:MM:SS".
std::string EventRecord(std::string_view name, std::string_view time);
// Whether a line read back from the outbox is such a record.
bool IsEventRecord(std::string_view line);

// {"events": [record, ...]}: the body of one POST.
std::string BatchBody(const std::vector<std::string>& records);
// The collector took a batch of `count` events when it answers 2xx with {"accepted": count};
// anything else (a refusal, a server error, a captive portal's page) leaves them to be sent
// again. The reason, when not taken.
std::optional<std::string> RefusalOf(long status, std::string_view body, size_t count);

// Events leave the device only encrypted: an https address, or http to this machine itself (a
// local collector, the tests' server). The reason an address is refused, if it is.
std::optional<std::string> EndpointProblem(std::string_view url);

}  // namespace AnalyticsProtocol
