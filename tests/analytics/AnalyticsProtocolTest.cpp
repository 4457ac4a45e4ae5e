/*
 * Checks the fixed rules of talking to a collector: which addresses may be posted to, which
 * answers count as success, and what text a record and a batch have. The functions are called
 * directly, without network or files. Those that judge an address or an answer return an empty
 * result when there is no objection, hence the negations in the expectations.
 */
#include "platform/services/AnalyticsProtocol.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

TEST(AnalyticsProtocol, PostsOnlyEncryptedOrToThisMachine) {
  struct Case {
    const char* url;
    bool allowed;
  };
  for (const Case& c :
       {Case{"https://collect.example.com/diner/events", true},
        Case{"HTTPS://collect.example.com", true}, Case{"http://127.0.0.1:8080/events", true},
        Case{"http://localhost/events", true}, Case{"http://[::1]:9/x", true},
        Case{"http://collect.example.com/events", false},
        Case{"http://127.0.0.1.example.com/", false},
        Case{"http://127.0.0.1@collect.example.com/", false},
        Case{"https://user:pw@collect.example.com/", false},
        Case{"ftp://collect.example.com/", false}, Case{"https:///events", false},
        Case{"collect.example.com", false}}) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(!AnalyticsProtocol::EndpointProblem(c.url), c.allowed);
  }
}

TEST(AnalyticsProtocol, OnlyAnAnswerThatTookTheWholeBatchCounts) {
  struct Case {
    long status;
    const char* body;
    bool taken;
  };
  // The batch has 3 events, so the status must be a success and the number exactly 3. A 500 or 301
  // is refused even when its body says 3; an extra member such as note does no harm.
  for (const Case& c :
       {Case{200, R"({"accepted": 3})", true}, Case{202, R"({"accepted":3,"note":"ok"})", true},
        Case{200, R"({"accepted": 2})", false}, Case{200, R"({"accepted": -3})", false},
        Case{200, "<html>Welcome to the hotel wifi</html>", false}, Case{200, "", false},
        Case{500, R"({"accepted": 3})", false}, Case{404, "", false},
        Case{301, R"({"accepted": 3})", false}}) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
    EXPECT_EQ(!AnalyticsProtocol::RefusalOf(c.status, c.body, 3), c.taken);
  }
}

TEST(AnalyticsProtocol, RecordsReadBackAndJoinIntoABatch) {
  std::string record = AnalyticsProtocol::EventRecord("app_open", "2026-01-05T09:00:00");
  EXPECT_EQ(record, R"({"name":"app_open","time":"2026-01-05T09:00:00"})");
  EXPECT_TRUE(AnalyticsProtocol::IsEventRecord(record));
  // Besides broken JSON, a record is rejected for an empty name, a missing time or a member beyond
  // the two.
  for (const char* bad : {"", "{}", "[1]", R"({"name":"","time":"x"})", R"({"name":"a"})",
                          R"({"name":"a","time":"x","key":"secret"})", R"({"name":"a","time":)"})
    EXPECT_FALSE(AnalyticsProtocol::IsEventRecord(bad)) << bad;
  // The same record twice gives two events: joining a batch does not merge duplicates.
  auto body = nlohmann::json::parse(AnalyticsProtocol::BatchBody({record, record}));
  EXPECT_EQ(body["events"].size(), 2u);
  EXPECT_EQ(body["events"][1]["name"], "app_open");
}

}  // namespace
