/*
 * Checks the desktop dialogs on a backend without a window: the message box is logged, not
 * recorded as shown, and its callback is not called, while the busy flag still works.
 */
#include "platform/services/DesktopDialogs.h"

#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

TEST(DesktopDialogs, ABoxThatCannotBeShownIsLoggedAndAnswersNothing) {
  headless::HeadlessBackend noWindow;
  DesktopDialogs dialogs(noWindow);
  engine::LogCapture log;
  bool answered = false;
  dialogs.ShowMessageBox("保存しました", "Ok", [&](const std::string&) { answered = true; });
  EXPECT_FALSE(answered);
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(log.Count("message box not shown: no window"), 1);
  dialogs.SetBusy(true);
  EXPECT_TRUE(dialogs.busy());
}

}  // namespace
