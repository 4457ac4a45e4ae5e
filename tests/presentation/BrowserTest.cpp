/*
 * Checks which addresses the browser service accepts and what its two versions do with them.
 * DesktopBrowser starts a real program here, so these tests pick harmless openers and look at the
 * outcome from outside, through a file the opener writes or through /proc. RecordingBrowser starts
 * nothing and just keeps the accepted addresses.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/LogCapture.h"
#include "engine/TempFolder.h"
#include "platform/services/DesktopBrowser.h"
#include "platform/services/RecordingBrowser.h"

namespace {

TEST(Browser, OpensOnlyWebAddresses) {
  struct Case {
    const char* url;
    bool web;
  };
  for (const Case& c :
       {Case{"https://diner.example.jp/terms", true}, Case{"HTTP://diner.example.jp", true},
        Case{"http://", false}, Case{"file:///etc/passwd", false},
        Case{"javascript:alert(1)", false}, Case{"--help", false}, Case{"", false},
        Case{" https://diner.example.jp", false}}) {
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
            std::vector<std::string>{
                "browser: refused to open 'file:///etc/passwd': not an http or https address"});
  EXPECT_FALSE(browser.Open("https://diner.example.jp/terms"));
  // An accepted address whose opener cannot start makes Open() return false and is not listed in
  // opened().
  EXPECT_NE(log.Lines().back().find("could not start diner-no-such-opener"), std::string::npos);
  EXPECT_TRUE(browser.opened().empty());
}

TEST(Browser, DesktopHandsTheAddressToTheOpener) {
  DesktopBrowser browser("true");
  EXPECT_TRUE(browser.Open("https://diner.example.jp/terms?a=1;rm -rf ~"));
  EXPECT_EQ(browser.opened(),
            std::vector<std::string>{"https://diner.example.jp/terms?a=1;rm -rf ~"});
}

// Not even a file that a library opened without close-on-exec, as fonts are opened.
TEST(Browser, TheOpenerInheritsNoFileOfTheGame) {
  engine::TempFolder folder;
  // Opened without O_CLOEXEC, so the descriptor would survive into the opener unless the browser
  // closes it.
  int held = ::open((folder / "held").c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(held, 0);
  const std::filesystem::path opener = folder / "opener", seen = folder / "seen";
  // The script looks for the descriptor's number among its own open files. It writes to a ".part"
  // file and renames it, so the loop below cannot read a half-written answer.
  std::ofstream(opener) << "#!/bin/sh\nif [ -e /proc/$$/fd/" << held
                        << " ]; then echo inherited; else echo closed; fi > " << seen << ".part\n"
                        << "mv " << seen << ".part " << seen << "\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  DesktopBrowser browser(opener.string());
  ASSERT_TRUE(browser.Open("https://diner.example.jp/terms"));
  for (int i = 0; i < 1000 && !std::filesystem::exists(seen); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(seen);
  std::string answer;
  std::getline(in, answer);
  EXPECT_EQ(answer, "closed");
  ::close(held);
}

// How many children of this process have ended without being collected.
int DefunctChildren() {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    // Entries that are not processes, and processes that have just ended, give no line and are
    // skipped.
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
    // The program name may hold spaces or brackets, so the fields are counted from the last ')'.
    // In "42 (a b) Z 7" it is at 7, and the text from 9 on is "Z 7": state, then parent.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    char state = 0;
    pid_t parent = 0;
    fields >> state >> parent;
    if (parent == ::getpid() && state == 'Z') ++count;
  }
  return count;
}

TEST(Browser, AFinishedOpenerDoesNotStayBehindAsADefunctProcess) {
  DesktopBrowser browser("true");
  ASSERT_TRUE(browser.Open("https://diner.example.jp/terms"));
  // Lets the opener start and end first. A child that is still running is not defunct, so without
  // the pause the loop could stop at once and prove nothing.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  for (int i = 0; i < 500 && DefunctChildren() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(DefunctChildren(), 0);
}

TEST(Browser, HeadlessRemembersWhatItWouldOpen) {
  RecordingBrowser browser;
  EXPECT_TRUE(browser.Open("https://diner.example.jp/privacy"));
  EXPECT_FALSE(browser.Open("mailto:someone@example.jp"));
  EXPECT_EQ(browser.opened(), std::vector<std::string>{"https://diner.example.jp/privacy"});
}

}  // namespace
