#include "platform/services/CurlAnalyticsSender.h"

#include <curl/curl.h>

#include <memory>

#include "platform/services/AnalyticsProtocol.h"

namespace {

// A collector's answer is a few bytes; a longer one is not an answer worth reading.
constexpr size_t kMostAnswerBytes = 64 * 1024;

// libcurl must be set up once in the process before any handle, and this call is not safe
// while another thread uses libcurl: the first sender makes it, on the game's thread, before
// any worker starts.
bool CurlReady() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

size_t KeepAnswer(char* data, size_t size, size_t count, void* answer) {
  auto* text = static_cast<std::string*>(answer);
  size_t bytes = size * count;
  if (text->size() + bytes > kMostAnswerBytes) return 0;  // ends the transfer
  text->append(data, bytes);
  return bytes;
}

// Called while a transfer runs (at least about once a second): a non-zero answer ends it.
int StopWhenAsked(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(stop)->load() ? 1 : 0;
}

struct HandleCloser {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListCloser {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

CurlAnalyticsSender::CurlAnalyticsSender(std::string endpoint, Timeouts timeouts)
    : endpoint_(std::move(endpoint)), timeouts_(timeouts) {
  CurlReady();
}

std::optional<std::string> CurlAnalyticsSender::Send(const std::string& body, size_t count,
                                                     const std::atomic<bool>& stop) {
  if (!CurlReady()) return std::string("libcurl could not be set up");
  std::unique_ptr<CURL, HandleCloser> curl(curl_easy_init());
  if (!curl) return std::string("libcurl could not make a handle");
  // No "Expect: 100-continue": a batch is small, and waiting for the collector's go-ahead
  // costs a second with collectors that never give it.
  curl_slist* list = curl_slist_append(nullptr, "Content-Type: application/json");
  if (curl_slist* more = list ? curl_slist_append(list, "Expect:") : nullptr) list = more;
  std::unique_ptr<curl_slist, ListCloser> headers(list);
  std::string answer;
  char error[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, endpoint_.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  // Signals are the game's: libcurl on a worker thread must not use them for its time-outs.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connect.count()));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts_.whole.count()));
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, KeepAnswer);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &answer);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, StopWhenAsked);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&stop));
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
  CURLcode result = curl_easy_perform(c);
  if (result == CURLE_ABORTED_BY_CALLBACK) return std::string("stopped: the app is quitting");
  if (result == CURLE_WRITE_ERROR) return std::string("the collector's answer is too long");
  if (result != CURLE_OK)
    return std::string(curl_easy_strerror(result)) + (error[0] ? std::string(": ") + error : "");
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  return AnalyticsProtocol::RefusalOf(status, answer, count);
}

std::unique_ptr<AnalyticsSender> MakeAnalyticsSender(const std::string& endpoint) {
  return std::make_unique<CurlAnalyticsSender>(endpoint, CurlAnalyticsSender::Timeouts{});
}
