/*
 * Checks the paths and comparisons of JsonPath against one small snapshot. A path joins names with
 * dots, picks a list entry by its position in brackets and may end in # for a count. Lookup gives
 * back an empty result with a problem text when a path leads nowhere, and Compare returns false
 * with a text when the two values cannot be compared in the way asked.
 */
#include "app/JsonPath.h"

#include <gtest/gtest.h>

namespace {

const nlohmann::json kSnapshot = nlohmann::json::parse(R"({
  "money": 120,
  "cookPoints": {"lifeNow": 7, "lifeMax": 10},
  "stock": [{"slot": 0, "foodID": 3}, {"slot": 2, "foodID": 5}],
  "events": {"isOpen": [[false, true], [true, false]]},
  "day": "Monday"
})");

}  // namespace

TEST(JsonPath, LooksUpNamesIndexesAndCounts) {
  struct Case {
    const char* path;
    nlohmann::json value;
  };
  // The index is the position in the list, not the entry's own slot: stock[1] is the entry with
  // slot 2, so its foodID is 5. The # counts a list's entries as well as an object's names.
  for (const Case& c :
       {Case{"money", 120}, Case{"cookPoints.lifeNow", 7}, Case{"stock[1].foodID", 5},
        Case{"events.isOpen[0][1]", true}, Case{"stock.#", 2}, Case{"cookPoints.#", 2}}) {
    SCOPED_TRACE(c.path);
    std::string problem;
    auto v = JsonPath::Lookup(kSnapshot, c.path, &problem);
    ASSERT_TRUE(v) << problem;
    EXPECT_EQ(*v, c.value);
  }
}

// Covers an index equal to the list's length, an index that is no number, a name below a plain
// number, a count of a plain number and a bracket left open.
TEST(JsonPath, NamesWhatIsMissing) {
  for (const char* path :
       {"nothing", "stock[2]", "stock[x]", "cookPoints.lifeNow.more", "money.#", "stock[0"}) {
    SCOPED_TRACE(path);
    std::string problem;
    EXPECT_FALSE(JsonPath::Lookup(kSnapshot, path, &problem));
    EXPECT_NE(problem.find("no "), std::string::npos);
  }
}

TEST(JsonPath, ComparesNumbersAcrossTypesAndOrdersOnlyLikeValues) {
  std::string problem;
  EXPECT_TRUE(JsonPath::Compare(1, "==", 1.0, &problem));
  EXPECT_TRUE(JsonPath::Compare(3, "<", 3.5, &problem));
  EXPECT_TRUE(JsonPath::Compare("b", ">=", "a", &problem));
  EXPECT_TRUE(JsonPath::Compare(nlohmann::json::array({1, 2}), "!=", nlohmann::json::array({2, 1}),
                                &problem));
  // Both a false answer and a reason are wanted here, since false alone would look like an
  // ordinary failed comparison.
  EXPECT_FALSE(JsonPath::Compare("Monday", "<", 3, &problem));
  EXPECT_NE(problem.find("cannot order"), std::string::npos);
}

TEST(JsonPath, ContainsLooksIntoListsAndTexts) {
  std::string problem;
  nlohmann::json played = nlohmann::json::array({"DOOR_OPEN", "JIN_SHOP_LVUP"});
  EXPECT_TRUE(JsonPath::Compare(played, "contains", "JIN_SHOP_LVUP", &problem));
  EXPECT_FALSE(JsonPath::Compare(played, "contains", "COIN", &problem));
  EXPECT_TRUE(JsonPath::Compare("はなや食堂", "contains", "食堂", &problem));
  // Equal numbers still fail, because contains needs a list or a text on its left.
  EXPECT_FALSE(JsonPath::Compare(3, "contains", 3, &problem));
  EXPECT_NE(problem.find("contains wants"), std::string::npos);
}
