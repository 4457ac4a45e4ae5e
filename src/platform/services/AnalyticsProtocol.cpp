/*
 * Builds and checks the texts exchanged with the outbox file and the collector, keeping no state
 * between calls. EventRecord makes the lines that IsEventRecord accepts on reading back, and
 * BatchBody joins such lines into a request. RefusalOf and EndpointProblem both return a reason
 * for saying no, and nothing when all is well.
 */
#include "platform/services/AnalyticsProtocol.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/JsonText.h"

namespace AnalyticsProtocol {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // tolower is undefined for negative values, which a plain char may hold for bytes outside ASCII;
  // hence the unsigned char.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The host of an address's authority ("host", "host:port", "[v6]:port"), lower case.
std::string HostOf(std::string_view authority) {
  // The brackets stay: "[::1]:8080" gives "[::1]". Without a closing bracket, npos + 1 wraps to 0
  // and the host comes out empty, which EndpointProblem refuses.
  if (authority.starts_with('[')) return Lower(authority.substr(0, authority.find(']') + 1));
  return Lower(authority.substr(0, authority.find(':')));
}

}  // namespace

std::string EventRecord(std::string_view name, std::string_view time) {
  return engine::JsonText({{"name", name}, {"time", time}});
}

bool IsEventRecord(std::string_view line) {
  auto record = engine::ParseJson(line);
  // Two members, both named here, leave no room for extra ones. contains goes before each []
  // because [] on a missing key would insert a null. The form of the time is not checked.
  return record.is_object() && record.size() == 2 && record.contains("name") &&
         record["name"].is_string() && !record["name"].get_ref<const std::string&>().empty() &&
         record.contains("time") && record["time"].is_string();
}

std::string BatchBody(const std::vector<std::string>& records) {
  // The records are checked JSON already: joined as they are, not parsed again.
  std::string body = R"({"events":[)";
  // Records A and B give {"events":[A,B]}; no records give an empty array.
  for (size_t i = 0; i < records.size(); ++i) body += (i ? "," : "") + records[i];
  return body + "]}";
}

std::optional<std::string> RefusalOf(long status, std::string_view body, size_t count) {
  if (status < 200 || status > 299) return "the collector answered " + std::to_string(status);
  auto answer = engine::ParseJson(body);
  // A negative or fractional number is refused here, even 50.0.
  if (!answer.is_object() || !answer.contains("accepted") ||
      !answer["accepted"].is_number_unsigned())
    return std::string("the collector's answer is not {\"accepted\": N}");
  // A partial count refuses the whole batch: 49 accepted out of 50 leaves all 50 to be sent again.
  if (answer["accepted"].get<size_t>() != count)
    return "the collector took " + engine::JsonText(answer["accepted"]) + " of " +
           std::to_string(count) + " events";
  return std::nullopt;
}

std::optional<std::string> EndpointProblem(std::string_view url) {
  std::string address = Lower(url);
  bool secure = address.starts_with("https://");
  if (!secure && !address.starts_with("http://")) return "not an https address";
  // 8 and 7 are the lengths of the two prefixes.
  std::string_view rest = std::string_view(url).substr(secure ? 8 : 7);
  // Cut at the path, query or fragment first, so an @ further on is no reason to refuse.
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // A name and password before the host would travel with every batch, and "a@b" hides the
  // real host from a reader.
  if (authority.find('@') != std::string_view::npos) return "an address with a user name";
  std::string host = HostOf(authority);
  if (host.empty()) return "an address without a host";
  // Compared without port and in lower case, so "LOCALHOST:8080" passes as localhost.
  if (!secure && host != "127.0.0.1" && host != "localhost" && host != "[::1]")
    return "plain http to another machine than this one";
  return std::nullopt;
}

}  // namespace AnalyticsProtocol
