#include "platform/services/CurlAnalyticsSender.h"

#include <curl/curl.h>

#include <memory>

#include "engine/SharedLibrary.h"
#include "platform/services/AnalyticsProtocol.h"

// The functions of libcurl the sender calls; curl.h gives their types and constants only.
#define DINER_CURL_FUNCTIONS(F) \
  F(curl_global_init)           \
  F(curl_global_cleanup)        \
  F(curl_easy_init)             \
  F(curl_easy_cleanup)          \
  F(curl_easy_setopt)           \
  F(curl_easy_perform)          \
  F(curl_easy_getinfo)          \
  F(curl_easy_strerror)         \
  F(curl_slist_append)          \
  F(curl_slist_free_all)

namespace {

struct CurlFunctions {
  DINER_LIBRARY_FUNCTIONS(DINER_CURL_FUNCTIONS)
};

// A collector's answer is a few bytes; a longer one is not an answer worth reading.
constexpr size_t kMostAnswerBytes = 64 * 1024;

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

}  // namespace

// libcurl, opened and set up for a sender. Setting it up is not safe while another thread uses
// libcurl: a sender is made and destroyed on the game's thread, while its worker does not run.
class CurlAnalyticsSender::Curl {
 public:
  explicit Curl(const std::string& file) : library_(file) {
    const CurlFunctions* functions = library_.functions();
    if (!functions)
      problem_ = library_.problem();
    else if (functions->curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      problem_ = "libcurl could not be set up";
    else
      functions_ = functions;
  }
  ~Curl() {
    if (functions_) functions_->curl_global_cleanup();
  }

  // libcurl's functions, or null when it is missing or could not be set up (problem says why).
  const CurlFunctions* functions() const { return functions_; }
  const std::string& problem() const { return problem_; }

 private:
  engine::LateLibrary<CurlFunctions> library_;
  const CurlFunctions* functions_ = nullptr;
  std::string problem_;
};

CurlAnalyticsSender::CurlAnalyticsSender(std::string endpoint, Timeouts timeouts,
                                         const std::string& library)
    : endpoint_(std::move(endpoint)), timeouts_(timeouts), curl_(std::make_unique<Curl>(library)) {}

CurlAnalyticsSender::~CurlAnalyticsSender() = default;

std::optional<std::string> CurlAnalyticsSender::Send(const std::string& body, size_t count,
                                                     const std::atomic<bool>& stop) {
  const CurlFunctions* lib = curl_->functions();
  if (!lib) return curl_->problem();
  std::unique_ptr<CURL, decltype(lib->curl_easy_cleanup)> curl(lib->curl_easy_init(),
                                                               lib->curl_easy_cleanup);
  if (!curl) return std::string("libcurl could not make a handle");
  // No "Expect: 100-continue": a batch is small, and waiting for the collector's go-ahead
  // costs a second with collectors that never give it.
  curl_slist* list = lib->curl_slist_append(nullptr, "Content-Type: application/json");
  if (curl_slist* more = list ? lib->curl_slist_append(list, "Expect:") : nullptr) list = more;
  std::unique_ptr<curl_slist, decltype(lib->curl_slist_free_all)> headers(list,
                                                                          lib->curl_slist_free_all);
  std::string answer;
  char error[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  lib->curl_easy_setopt(c, CURLOPT_URL, endpoint_.c_str());
  lib->curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  lib->curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  // Signals are the game's: libcurl on a worker thread must not use them for its time-outs.
  lib->curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  lib->curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connect.count()));
  lib->curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts_.whole.count()));
  lib->curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  lib->curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.c_str());
  lib->curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  lib->curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, KeepAnswer);
  lib->curl_easy_setopt(c, CURLOPT_WRITEDATA, &answer);
  lib->curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  lib->curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, StopWhenAsked);
  lib->curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&stop));
  lib->curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
  CURLcode result = lib->curl_easy_perform(c);
  if (result == CURLE_ABORTED_BY_CALLBACK) return std::string("stopped: the app is quitting");
  if (result == CURLE_WRITE_ERROR) return std::string("the collector's answer is too long");
  if (result != CURLE_OK)
    return std::string(lib->curl_easy_strerror(result)) +
           (error[0] ? std::string(": ") + error : "");
  long status = 0;
  lib->curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  return AnalyticsProtocol::RefusalOf(status, answer, count);
}

std::unique_ptr<AnalyticsSender> MakeAnalyticsSender(const std::string& endpoint) {
  return std::make_unique<CurlAnalyticsSender>(endpoint, CurlAnalyticsSender::Timeouts{});
}
