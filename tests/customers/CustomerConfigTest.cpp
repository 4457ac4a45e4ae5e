/*
 * Feeds small JSON entries to customerManager::Configure and checks the values it stores and the
 * errors it reports. ConfigureErrors parses one entry, configures the caller's roster with it and
 * returns the errors gathered on the way. A complete entry must give none, and a faulty one must
 * name the field at fault in its first error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "customers/customerManager.h"
#include "engine/SceneConfig.h"

namespace {

std::vector<std::string> ConfigureErrors(const std::string& json, customerManager& roster) {
  std::vector<std::string> errors;
  nlohmann::json entry = nlohmann::json::parse(json);
  engine::Config config(entry, "main.json/customerManager", errors);
  engine::SceneLinks links;
  roster.Configure(config, links);
  // This has to come after Configure, since it looks for keys that nothing has read by then.
  config.CheckAllRead();
  return errors;
}

TEST(CustomerConfig, ReadsTheRosterRecordsAndTheArrivalRange) {
  customerManager roster;
  std::string records;
  // Eleven records with the IDs 0 to 10. Only record 3 is FAST and only record 10 has a name, so
  // the checks below show that each value lands at its own index.
  for (int i = 0; i <= 10; ++i)
    records += std::string(i ? "," : "") + "{\"ID\": " + std::to_string(i) + ", \"speedType\": \"" +
               (i == 3 ? "FAST" : "NORMAL") + "\", \"level\": 1, \"needFacility\": 0" +
               (i == 10 ? ", \"name\": \"幸吉\"" : "") + "}";
  auto errors = ConfigureErrors(
      R"({"spanMin": 10, "spanMax": 40, "enablePlace": [0, 1, 2, 3, 4, 5], "paramList": [)" +
          records + "]}",
      roster);
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(roster.paramList.size(), 11u);
  EXPECT_EQ(roster.paramList[3].speedType, customerManager::MOVESPEED::FAST);
  EXPECT_EQ(roster.GetName(10), "幸吉");
  EXPECT_FLOAT_EQ(roster.spanMin, 10);
  EXPECT_FLOAT_EQ(roster.spanMax, 40);
  EXPECT_EQ(roster.GetPlaceNum(), 6);
}

struct BadConfig {
  const char* json;
  const char* field;
};

class BadCustomerConfig : public ::testing::TestWithParam<BadConfig> {};

TEST_P(BadCustomerConfig, NamesTheField) {
  customerManager roster;
  auto errors = ConfigureErrors(GetParam().json, roster);
  ASSERT_FALSE(errors.empty());
  // Only the first error is searched, so an unrelated error reported earlier would make the case
  // fail.
  EXPECT_NE(errors.front().find(GetParam().field), std::string::npos) << errors.front();
}

// The cases cover a place list without 0 or with 12, a maximum below the minimum, too few chairs
// or records, and an unknown speed. In the ID case the ninth record says 9 where its position
// calls for 8.
INSTANTIATE_TEST_SUITE_P(
    Scene, BadCustomerConfig,
    ::testing::Values(
        BadConfig{R"({"enablePlace": [1, 2]})", "enablePlace"},
        BadConfig{R"({"enablePlace": [0, 12]})", "enablePlace"},
        BadConfig{R"({"spanMin": 30, "spanMax": 20})", "spanMax"},
        BadConfig{R"({"chairTransform": ["chair1", "chair2"]})", "chairTransform"},
        BadConfig{R"({"paramList": [{"ID": 0}]})", "paramList"},
        BadConfig{
            R"({"paramList": [{"ID": 0}, {"ID": 1}, {"ID": 2}, {"ID": 3}, {"ID": 4}, {"ID": 5},
                                    {"ID": 6}, {"ID": 7}, {"ID": 9}, {"ID": 9}]})",
            "ID"},
        BadConfig{
            R"({"paramList": [{"ID": 0, "speedType": "RUN"}, {}, {}, {}, {}, {}, {}, {}, {}, {}]})",
            "speedType"}));

}  // namespace
