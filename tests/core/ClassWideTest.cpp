#include "core/ClassWide.h"

#include <gtest/gtest.h>

#include "CoreWorld.h"
#include "core/ExecManager.h"
#include "core/scriptManager.h"

namespace {

using ClassWideTest = CoreWorld;

// A quit with a window open, in the middle of a story and of the walk-through: the next launch
// starts with no window, no story pause, no awaited moment reached and no manager remembered.
TEST_F(ClassWideTest, TheNextLaunchStartsFromTheDesignsValues) {
  ClassWide& first = classWide(world());
  first.gameManager.windowOpen = 2;
  first.bachan.isStoryStop = true;
  first.tutorialManager = {true, true, true};
  first.buildManager.tableNum = 2;
  Add<ExecManager>(ExecManager::kWeekExecManager);
  ASSERT_NE(scriptManager::Get<ExecManager>(world(), ExecManager::kWeekExecManager), nullptr);
  Restart();
  const ClassWide& next = classWide(world());
  EXPECT_EQ(next.gameManager.windowOpen, 0);
  EXPECT_FALSE(next.bachan.isStoryStop);
  EXPECT_FALSE(next.tutorialManager.isSitWait);
  EXPECT_FALSE(next.tutorialManager.isFoodComp);
  EXPECT_FALSE(next.tutorialManager.isEatWeight);
  EXPECT_EQ(next.buildManager.tableNum, 0);
  EXPECT_TRUE(next.registry.empty());
}

}  // namespace
