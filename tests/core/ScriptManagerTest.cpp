/*
 * Exercises scriptManager::Get, which finds a manager by the name of the object that carries it
 * and remembers the answer. The tests place ExecManagers in the fixture's world, ask for them by
 * name and compare the pointers. They pin down how long an answer stays valid: through the hiding
 * of its object, but not past its destruction or a restart of the world.
 */
#include "core/scriptManager.h"

#include <gtest/gtest.h>

#include "CoreWorld.h"
#include "core/ExecManager.h"
#include "core/TimeManager.h"

namespace {

using ScriptManagerTest = CoreWorld;

TEST_F(ScriptManagerTest, AManagerIsFoundByItsObjectNameAndRemembered) {
  ExecManager* week = Add<ExecManager>(ExecManager::kWeekExecManager);
  // Two managers of one type under different names: an answer remembered by type alone would hand
  // back the week's manager for both.
  ExecManager* hp = Add<ExecManager>(ExecManager::kHpExecManager);
  EXPECT_EQ(scriptManager::Get<ExecManager>(world(), ExecManager::kWeekExecManager), week);
  EXPECT_EQ(scriptManager::Get<ExecManager>(world(), ExecManager::kHpExecManager), hp);
  // Remembered: a hidden object is no longer found by name, but its manager still answers.
  week->gameObject()->SetActive(false);
  EXPECT_EQ(scriptManager::Get<ExecManager>(world(), ExecManager::kWeekExecManager), week);
  EXPECT_FALSE(Logged("ExecManagerが見つかりません"));
}

TEST_F(ScriptManagerTest, AManagerThatIsGoneIsLookedUpAgain) {
  engine::GameObject* first = Add<ExecManager>(ExecManager::kWeekExecManager)->gameObject();
  ASSERT_NE(scriptManager::Get<ExecManager>(world(), ExecManager::kWeekExecManager), nullptr);
  world().Destroy(first);
  Run(1);
  ExecManager* second = Add<ExecManager>(ExecManager::kWeekExecManager);
  // The remembered manager went with its object, so the answer has to come from a new search that
  // meets the second object of the same name.
  EXPECT_EQ(scriptManager::Get<ExecManager>(world(), ExecManager::kWeekExecManager), second);
}

TEST_F(ScriptManagerTest, AMissingManagerIsLoggedByItsRegistryNameAndYieldsNull) {
  Object(ExecManager::kHpExecManager);  // the object without its manager
  EXPECT_EQ(scriptManager::Get<ExecManager>(world(), ExecManager::kHpExecManager), nullptr);
  EXPECT_EQ(scriptManager::Get<TimeManager>(world()), nullptr);
  EXPECT_TRUE(Logged("hpExecManagerが見つかりません。"));
  EXPECT_TRUE(Logged("timeManagerが見つかりません。"));
  // The two names differ only in their first letter: the log uses the registry name, not the class
  // name.
  EXPECT_FALSE(Logged("TimeManagerが見つかりません。"));
}

TEST_F(ScriptManagerTest, ANewStartFindsOnlyItsOwnManagers) {
  Add<ExecManager>(ExecManager::kWeekExecManager);
  ASSERT_NE(scriptManager::Get<ExecManager>(world(), ExecManager::kWeekExecManager), nullptr);
  Restart();
  EXPECT_EQ(scriptManager::Get<ExecManager>(world(), ExecManager::kWeekExecManager), nullptr);
  ExecManager* again = Add<ExecManager>(ExecManager::kWeekExecManager);
  EXPECT_EQ(scriptManager::Get<ExecManager>(world(), ExecManager::kWeekExecManager), again);
}

}  // namespace
