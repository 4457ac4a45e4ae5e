/*
 * Drives the local advertising network under different settings and checks which events come back
 * and when. Settings go in through Set before Lend hands out the network; then a load is asked for
 * and simulated time is run until the answer is due. Banner and interstitial loads answer through
 * the callback given to Load, while the video path is heard through Listen, which the tests read
 * back from heard.
 */
#include "platform/services/LocalAdNetwork.h"

#include "AdWorld.h"

namespace {

class LocalAdNetworkTest : public AdWorld {};

TEST_F(LocalAdNetworkTest, AnswersAfterItsMomentAsTheSettingsSay) {
  struct Case {
    const char* network;
    const char* fill;
    const char* unit;
    bool loads;
  };
  for (const Case& c : {Case{"on", "on", "unit", true}, Case{"off", "on", "unit", false},
                        Case{"on", "off", "unit", false}, Case{"on", "on", "", false}}) {
    SCOPED_TRACE(std::string(c.network) + " " + c.fill + " '" + c.unit + "'");
    Fresh();
    Set("adNetwork", c.network);
    Set("adFill", c.fill);
    LocalAdNetwork& network = Lend();
    std::vector<AdNetwork::Event> events;
    AdNetwork::Ad ad = network.Load(AdNetwork::Format::Banner, c.unit,
                                    [&](AdNetwork::Event e) { events.push_back(e); });
    // At 0.9 s the answer is still out, so there is no event and Show refuses. Another 0.2 s
    // brings the total to 1.1 s, by which exactly one event must have come.
    Seconds(0.9f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(network.Show(ad));
    Seconds(0.2f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], c.loads ? AdNetwork::Event::Loaded : AdNetwork::Event::FailedToLoad);
    // Reachability follows adNetwork alone: with no fill or an empty unit the load fails although
    // the network is reachable.
    EXPECT_EQ(network.IsReachable(), std::string(c.network) == "on");
    EXPECT_EQ(network.Show(ad), c.loads);
    EXPECT_EQ(network.IsShown(ad), c.loads);
  }
}

TEST_F(LocalAdNetworkTest, AnInterstitialIsUsedUpByItsClosing) {
  LocalAdNetwork& network = Lend();
  int closed = 0;
  AdNetwork::Ad ad = network.Load(AdNetwork::Format::Interstitial, "unit", [&](AdNetwork::Event e) {
    // Adding the comparison counts Closed events only, so Loaded does not disturb the number.
    closed += e == AdNetwork::Event::Closed;
  });
  Seconds(1.1f);
  ASSERT_TRUE(network.Show(ad));
  Run(2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(network.IsLoaded(ad));
  EXPECT_FALSE(network.Show(ad));
}

TEST_F(LocalAdNetworkTest, AForgottenAdvertisementHearsNothing) {
  LocalAdNetwork& network = Lend();
  int heardOf = 0;
  AdNetwork::Ad ad =
      network.Load(AdNetwork::Format::Banner, "unit", [&](AdNetwork::Event) { ++heardOf; });
  // Destroyed before its moment has passed, so the answer is still pending and must be dropped,
  // not delivered late.
  network.Destroy(ad);
  Seconds(2);
  EXPECT_EQ(heardOf, 0);
  EXPECT_FALSE(network.IsLoaded(ad));
}

TEST_F(LocalAdNetworkTest, AVideoPlaysOutAsTheSettingSays) {
  struct Case {
    const char* how;
    std::vector<std::string> events;
  };
  for (const Case& c :
       {Case{"reward", {"Loaded", "Opened", "Started", "Rewarded", "Closed"}},
        Case{"closeEarly", {"Loaded", "Opened", "Started", "Closed"}},
        Case{"leave", {"Loaded", "Opened", "Started", "LeftApplication", "Closed"}}}) {
    SCOPED_TRACE(c.how);
    Fresh();
    Set("adVideo", c.how);
    LocalAdNetwork& network = Lend();
    Listen(network);
    network.Initialize(kKey);
    network.Load("unit");
    Seconds(1.1f);
    ASSERT_TRUE(network.IsLoaded());
    network.Show();
    Run(6);
    EXPECT_EQ(heard, c.events);
    EXPECT_FALSE(network.IsLoaded());  // the next one must be asked for
  }
}

TEST_F(LocalAdNetworkTest, AVideoNeedsAKeyOfTheRightShapeAndNeverLogsIt) {
  // One character short, one too many, the right length of 86 with a character that is not
  // allowed, and no key.
  for (const std::string& key :
       {std::string(85, 'k'), std::string(87, 'k'), std::string(85, 'k') + "!", std::string()}) {
    SCOPED_TRACE(key.size());
    Fresh();
    LocalAdNetwork& network = Lend();
    Listen(network);
    network.Initialize(key);
    network.Load("unit");
    Seconds(1.1f);
    EXPECT_EQ(heard, std::vector<std::string>{"FailedToLoad"});
    EXPECT_TRUE(Logged("mediationSdkKey"));
    // The key's own text must not turn up in the log; an empty key has no text to look for.
    if (!key.empty()) {
      EXPECT_FALSE(Logged(key));
    }
  }
  // 43 + 43 makes the 86 characters wanted, and shows that a hyphen is accepted.
  EXPECT_TRUE(LocalAdNetwork::IsSdkKey(std::string(43, 'a') + std::string(43, '-')));
}

}  // namespace
