#include "AdWorld.h"
#include "services/HouseAdDefs.h"
#include "services/HouseAdManager.h"
#include "services/RemoteConfigManager.h"

namespace {

// 2026-01-05T09:00:00, the world's clock, in whole seconds since the start of year 1.
constexpr int64_t kNow = 63903200400;

class HouseAdTest : public AdWorld {
 protected:
  // A house screen under the remote rates given (through the scripted service's settings),
  // with the store holding the window's start and count given.
  HouseAdManager& Screen(const std::string& rate, const std::string& start, int count) {
    Set("remoteConfig.AD_HOUSE_SHOW_RATE", rate);
    Lend();
    store().SetString(HouseAdPrefDef::HOUSEAD_SHOW_TIME, start);
    store().SetInt(HouseAdPrefDef::HOUSEAD_SHOW_COUNT, count);
    Add<RemoteConfigManager>("RemoteConfigManager");
    Run(1);  // the fetch comes back and is activated
    return *Add<HouseAdManager>(HouseAdManager::kObjectName, [&](HouseAdManager& m) {
      m._dialog = Object("dialog");
      m._localBanner = Object("localBanner");
    });
  }
};

TEST_F(HouseAdTest, ShowsWithinTheWindowAsTheRatesAllow) {
  struct Case {
    const char* rate;
    int64_t minutesAgo;  // since the window began
    int count;
    bool shows;
    int countAfter;
    bool newWindow;
  };
  for (const Case& c : {Case{"100", 30, 200, false, 200, false},  // the window is full
                        Case{"100", 101, 200, true, 1, true},     // a new window
                        Case{"100", 100, 199, true, 200, false},  // the last of the window
                        Case{"100", 30, 0, true, 1, false},       // the first of the window
                        Case{"0", 101, 0, false, 0, false},       // a rate of 0 never shows
                        Case{"99", 30, 5, true, 6, false},        // 99 always passes its draw
                        Case{"250", 30, 5, true, 6, false}}) {    // nor does more
    SCOPED_TRACE(std::string(c.rate) + " " + std::to_string(c.minutesAgo) + " min " +
                 std::to_string(c.count));
    Fresh();
    const std::string start = std::to_string(kNow - c.minutesAgo * 60);
    HouseAdManager& screen = Screen(c.rate, start, c.count);
    EXPECT_EQ(screen.ShowTest(), c.shows);
    EXPECT_EQ(store().GetInt(HouseAdPrefDef::HOUSEAD_SHOW_COUNT, -1), c.countAfter);
    EXPECT_EQ(store().GetString(HouseAdPrefDef::HOUSEAD_SHOW_TIME, ""),
              c.newWindow ? std::to_string(kNow) : start);
  }
}

TEST_F(HouseAdTest, AWindowOfAnyLengthIsMeasuredWithoutOverflow) {
  Set("remoteConfig.AD_HOUSE_SHOW_TIME_MINUTE", "9223372036854775807");
  HouseAdManager& screen = Screen("100", std::to_string(kNow - 30 * 60), 5);
  EXPECT_TRUE(screen.ShowTest());
  EXPECT_EQ(store().GetInt(HouseAdPrefDef::HOUSEAD_SHOW_COUNT, -1), 6);  // the same window
}

TEST_F(HouseAdTest, AStartThatIsNotANumberCountsAsTheBeginningOfTime) {
  HouseAdManager& screen = Screen("100", "next tuesday", 200);
  EXPECT_TRUE(screen.ShowTest());
  EXPECT_EQ(store().GetString(HouseAdPrefDef::HOUSEAD_SHOW_TIME, ""), std::to_string(kNow));
  EXPECT_EQ(store().GetInt(HouseAdPrefDef::HOUSEAD_SHOW_COUNT, -1), 1);
  EXPECT_EQ(LinesAbout("HOUSEAD_SHOW_ is not a number"), 1);
}

TEST_F(HouseAdTest, ARemoteValueThatIsNotANumberLeavesTheDefault) {
  // The default rate of 50 against the draw: with "lots" read as 0 nothing would show.
  Set("remoteConfig.AD_HOUSE_SHOW_TIME_COUNT", "lots");
  HouseAdManager& screen = Screen("100", std::to_string(kNow - 60), 150);
  EXPECT_TRUE(screen.ShowTest());
  EXPECT_EQ(store().GetInt(HouseAdPrefDef::HOUSEAD_SHOW_COUNT, -1), 151);
  EXPECT_EQ(LinesAbout("AD_HOUSE_SHOW_TIME_COUNT is not a whole number"), 1);
}

}  // namespace
