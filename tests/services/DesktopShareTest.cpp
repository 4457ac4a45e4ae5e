/*
 * Checks how a share request becomes a web address for each of three networks, and what Share does
 * with it: a page that opens is recorded as posted, while one the browser refuses brings up the
 * caller's error text and is not recorded.
 */
#include "platform/services/DesktopShare.h"

#include <gtest/gtest.h>

#include "platform/services/RecordingBrowser.h"
#include "platform/services/RecordingDialogs.h"

namespace {

using Network = ShareService::Network;

TEST(DesktopShare, EachNetworkGetsItsSharePageWithTheTextsEncoded) {
  struct Case {
    Network network;
    const char* address;
  };
  // Holds what would break a query string if left as it is: letters outside ASCII, a space, #, &
  // and a newline. They come out as UTF-8 bytes in percent form, with the space as %20 and not +.
  // LINE takes a single text, so message and address are joined by a further newline, hence
  // %0A%0A. The picture's path appears in none of the addresses.
  const std::string message = "今日も #食堂 & more\n";
  const std::string url = "https://example.jp/app?id=1&x=y";
  for (const Case& c :
       {Case{Network::TWITTER,
             "https://twitter.com/intent/tweet?text=%E4%BB%8A%E6%97%A5%E3%82%82%20%23%E9%A3%9F%E5%"
             "A0%82%20%26%20more%0A&url=https%3A%2F%2Fexample.jp%2Fapp%3Fid%3D1%26x%3Dy"},
        Case{Network::FACEBOOK,
             "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fexample.jp%2Fapp%3Fid%"
             "3D1%26x%3Dy&quote=%E4%BB%8A%E6%97%A5%E3%82%82%20%23%E9%A3%9F%E5%A0%82%20%26%20more%"
             "0A"},
        Case{Network::LINE,
             "https://line.me/R/share?text=%E4%BB%8A%E6%97%A5%E3%82%82%20%23%E9%A3%9F%E5%A0%82%"
             "20%26%20more%0A%0Ahttps%3A%2F%2Fexample.jp%2Fapp%3Fid%3D1%26x%3Dy"}}) {
    SCOPED_TRACE(ShareService::NetworkName(c.network));
    EXPECT_EQ(DesktopShare::Address({c.network, message, url, "/data/1.png"}), c.address);
  }
}

TEST(DesktopShare, OpensThePageOrShowsTheNetworksErrorText) {
  RecordingBrowser browser;
  RecordingDialogs dialogs;
  DesktopShare share(browser, dialogs);
  EXPECT_TRUE(share.Share({Network::LINE, "hi", "https://example.jp", "/d/1.png"}, "no LINE"));
  EXPECT_EQ(browser.opened().size(), 1u);
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(share.posted().size(), 1u);

  // A browser that refuses the page (as it refuses anything not http or https).
  class RefusingBrowser : public RecordingBrowser {
    bool Launch(const std::string&) override { return false; }
  } refusing;
  DesktopShare broken(refusing, dialogs);
  EXPECT_FALSE(broken.Share({Network::LINE, "hi", "https://example.jp", "/d/1.png"}, "no LINE"));
  // Both shares use the same dialogs, which were empty after the first, so this one entry comes
  // from the refusal.
  EXPECT_EQ(dialogs.shown(), std::vector<std::string>{"no LINE"});
  EXPECT_TRUE(broken.posted().empty());
}

}  // namespace
