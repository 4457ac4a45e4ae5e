#include "services/DesktopBrowser.h"

#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "services/RecordingBrowser.h"

namespace {

TEST(Browser, OpensOnlyWebAddresses) {
  struct Case {
    const char* url;
    bool web;
  };
  for (const Case& c : {Case{"https://diner.example.jp/terms", true}, Case{"HTTP://diner.example.jp", true},
                        Case{"http://", false}, Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                        Case{"--help", false}, Case{"", false}, Case{" https://diner.example.jp", false}}) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(BrowserService::IsWebAddress(c.url), c.web);
  }
}

TEST(Browser, DesktopRefusesAnythingElseBeforeStartingAProgram) {
  engine::LogCapture log;
  // The opener does not exist: a refused address never gets as far as trying it.
  DesktopBrowser browser("diner-no-such-opener");
  EXPECT_FALSE(browser.Open("file:///etc/passwd"));
  EXPECT_EQ(log.Lines(),
            std::vector<std::string>{"browser: refused to open 'file:///etc/passwd': not an http or https address"});
  EXPECT_FALSE(browser.Open("https://diner.example.jp/terms"));
  EXPECT_NE(log.Lines().back().find("could not start diner-no-such-opener"), std::string::npos);
  EXPECT_TRUE(browser.opened().empty());
}

TEST(Browser, DesktopHandsTheAddressToTheOpener) {
  DesktopBrowser browser("true");
  EXPECT_TRUE(browser.Open("https://diner.example.jp/terms?a=1;rm -rf ~"));
  EXPECT_EQ(browser.opened(), std::vector<std::string>{"https://diner.example.jp/terms?a=1;rm -rf ~"});
}

TEST(Browser, HeadlessRemembersWhatItWouldOpen) {
  RecordingBrowser browser;
  EXPECT_TRUE(browser.Open("https://diner.example.jp/privacy"));
  EXPECT_FALSE(browser.Open("mailto:someone@example.jp"));
  EXPECT_EQ(browser.opened(), std::vector<std::string>{"https://diner.example.jp/privacy"});
}

}  // namespace
