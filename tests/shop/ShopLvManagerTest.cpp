#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "core/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shop/ShopWorld.h"

namespace {

class ShopLvManagerTest : public ShopWorld {
 protected:
  void SetUp() override {
    BuildOrFail();
    // Drops the sounds of the build and the first frame, so that a test sees just those it caused
    // itself.
    Played();
  }

  // Changes the total without a check: the level stays as it is until UpdateXP or Load runs.
  void Earned(int total) { game->totalMoney = total; }
  engine::Text* Label(const char* name) { return world().Find(name)->GetComponent<engine::Text>(); }
  engine::Slider* Gauge() { return world().Find("shopLvGauge")->GetComponent<engine::Slider>(); }
  // Null while no banner exists, which is how the tests tell a silent or waiting rise from a
  // celebrated one.
  engine::GameObject* Banner() { return world().Find("shopLevelUpInfo(Clone)"); }
};

TEST_F(ShopLvManagerTest, TheFirstThresholdGivesOneCelebratedLevel) {
  Earned(599);
  EXPECT_FALSE(shop_->UpdateXP(false));
  EXPECT_EQ(shop_->GetLv(), 1);
  EXPECT_TRUE(effects->received.empty());
  EXPECT_EQ(Banner(), nullptr);
  EXPECT_EQ(equipment->Count("isNew"), 0)
      << "the marks are refreshed only when the threshold is met";

  // Meeting the threshold exactly is enough: 600 is due where 599 was not.
  Earned(600);
  EXPECT_TRUE(shop_->UpdateXP(false));
  EXPECT_EQ(shop_->GetLv(), 2);
  EXPECT_EQ(effects->Count("EntryEffect:21"), 1);
  EXPECT_EQ(Played(), std::vector<std::string>{"SE/JIN_SHOP_LVUP"});
  ASSERT_NE(Banner(), nullptr);
  EXPECT_EQ(Banner()->parent(), world().Find("Canvas"));
  EXPECT_EQ(Banner()->GetComponentInChildren<engine::Text>(true)->text,
            "お店のレベルが上がった！\nLv.2\n元気の上限が16に！ 満タンに回復");
  EXPECT_EQ(equipment->Count("isNew"), 1);
  EXPECT_EQ(cookPoints->lifeMax, 16);
  EXPECT_EQ(cookPoints->lifeNow, 16) << "a new level refills the cook points";
}

TEST_F(ShopLvManagerTest, TheCelebrationWaitsUntilTheConversationIsClosed) {
  engine::GameObject* conversation =
      world().CreateObject("EventManager(Clone)", world().Find("Canvas"));
  Earned(600);
  // The level rises at once; just the banner and the effect wait for the conversation object to
  // go.
  EXPECT_TRUE(shop_->UpdateXP(false));
  Frames(10);
  EXPECT_EQ(shop_->GetLv(), 2);
  EXPECT_EQ(Banner(), nullptr) << "the banner would cover the conversation's text";
  EXPECT_EQ(effects->Count("EntryEffect:21"), 0);
  world().Destroy(conversation);
  Frames(2);
  EXPECT_NE(Banner(), nullptr);
  EXPECT_EQ(effects->Count("EntryEffect:21"), 1);
  EXPECT_EQ(Played(), std::vector<std::string>{"SE/JIN_SHOP_LVUP"});
}

TEST_F(ShopLvManagerTest, ALargeEarningRaisesOneLevelPerCheck) {
  Earned(4079);  // the thresholds of levels 1 and 2, one short of level 3's
  EXPECT_TRUE(shop_->UpdateXP(false));
  EXPECT_EQ(shop_->GetLv(), 2);
  EXPECT_TRUE(shop_->UpdateXP(false));
  EXPECT_EQ(shop_->GetLv(), 3);
  // The third check finds 4079 below 4080, so the level stays at 3 and the count of celebrations
  // at two.
  EXPECT_FALSE(shop_->UpdateXP(false));
  EXPECT_EQ(shop_->GetLv(), 3);
  EXPECT_EQ(effects->Count("EntryEffect:21"), 2);
  EXPECT_EQ(cookPoints->lifeMax, 17);
}

TEST_F(ShopLvManagerTest, TheGaugeShowsProgressWithinTheLevel) {
  struct Case {
    int level, total;
    float gaugeMax, gaugeValue;
    const char* caption;
    const char* earnings;
  };
  // The gauge runs from the previous threshold to the level's own. At level 2 these are 600 and
  // 1920, so the maximum is 1320 and earnings of 1000 show as 400, while the caption keeps the
  // full totals. Earnings past the threshold stop at the maximum.
  const Case cases[] = {
      {1, 0, 600, 0, "Lv.1", "売上 0 / 600"},
      {2, 1000, 1320, 400, "Lv.2", "売上 1000 / 1920"},
      {29, 900000, 82080, 82080, "Lv.29", "売上 900000 / 886200"},  // due, until the next check
      {30, 999999, 84240, 84240, "Lv.30", "売上 999999 / 970440"},  // full for good
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    shop_->Lv = c.level;
    Earned(c.total);
    shop_->SetUI();
    EXPECT_FLOAT_EQ(Gauge()->maxValue, c.gaugeMax);
    EXPECT_FLOAT_EQ(Gauge()->value(), c.gaugeValue);
    EXPECT_EQ(Label("shopLvText")->text, c.caption);
    EXPECT_EQ(Label("shopLvExpText")->text, c.earnings);
  }
}

TEST_F(ShopLvManagerTest, TheTopLevelOnlyRefreshesTheEquipmentMarks) {
  shop_->Lv = shopLvManager::shopLvMax;
  Earned(gameManager::MONEYMAX);
  EXPECT_FALSE(shop_->UpdateXP(false));
  EXPECT_EQ(shop_->GetLv(), 30);
  EXPECT_EQ(equipment->Count("isNew"), 1);
  EXPECT_EQ(effects->Count("EntryEffect:21"), 0);
  // Setting Lv directly adds no cook points, so the limit is still the scene's 15.
  EXPECT_EQ(cookPoints->lifeMax, 15);
}

TEST_F(ShopLvManagerTest, LoadingCatchesUpSilentlyOnTheEarnings) {
  store().SetInt(shopLvManager::kLvKey, 1);
  Earned(7200);
  shop_->Load();
  EXPECT_EQ(shop_->GetLv(), 5);
  // From level 1 to level 5 are four rises: 15 + 4 = 19.
  EXPECT_EQ(cookPoints->lifeMax, 19) << "one more cook point per level found";
  EXPECT_EQ(effects->Count("EntryEffect:21"), 0);
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(Banner(), nullptr);
  EXPECT_EQ(Label("shopLvText")->text, "Lv.5");
}

// Without the key in the store, Load leaves level 1 standing even though 7200 would be enough for
// level 5.
TEST_F(ShopLvManagerTest, WithoutASavedLevelNothingIsChecked) {
  Earned(7200);
  shop_->Load();
  EXPECT_EQ(shop_->GetLv(), 1);
  EXPECT_EQ(cookPoints->lifeMax, 15);
}

TEST_F(ShopLvManagerTest, SavedLevelsOutsideTheTableAreCountedAgainFromTheEarnings) {
  struct Case {
    int stored, total, level;
  };
  // A stored value below 1 restarts at level 1 and climbs with the earnings: 2000 covers 600 and
  // 1920 but not 4080, giving level 3. A value above the table ends at level 30 even with no
  // earnings.
  for (const Case c : {Case{0, 2000, 3}, Case{-4, 0, 1}, Case{99, 0, 30},
                       Case{std::numeric_limits<int>::min(), 0, 1},
                       Case{std::numeric_limits<int>::max(), 0, 30}}) {
    SCOPED_TRACE(c.stored);
    // The cases share one world, so the level and the log are reset to keep one case from showing
    // up in the next.
    shop_->Lv = 1;
    log_.Clear();
    store().SetInt(shopLvManager::kLvKey, c.stored);
    Earned(c.total);
    shop_->Load();
    EXPECT_EQ(shop_->GetLv(), c.level);
    ASSERT_FALSE(log_.Lines().empty());
    EXPECT_NE(log_.Lines().back().find("範囲外"), std::string::npos) << log_.Lines().back();
    // The stored key is named in exactly one log line per load, so a bad value is not reported
    // twice.
    EXPECT_EQ(std::count_if(log_.Lines().begin(), log_.Lines().end(),
                            [](const std::string& l) {
                              return l.find(shopLvManager::kLvKey) != std::string::npos;
                            }),
              1);
  }
}

TEST_F(ShopLvManagerTest, SaveStoresTheLevelForTheNextStart) {
  Earned(2000);
  shop_->UpdateXP(false);
  shop_->UpdateXP(false);
  shop_->Save();
  EXPECT_EQ(store().GetInt(shopLvManager::kLvKey), 3);
}

TEST_F(ShopLvManagerTest, TheDisplaySitsInTheTopBar) {
  engine::GameObject* display = world().Find("shopLvDisplay");
  EXPECT_EQ(display->parent(), world().Find("TopBar"));
  engine::Vec3 plate = world().Find("shopLvIcon")->position();
  EXPECT_NEAR(plate.y, 536, 5);
  engine::Vec3 goal = world().Find("coinGoal")->position();
  EXPECT_NEAR(goal.x, -190, 5);
  EXPECT_NEAR(goal.y, 535, 5);
}

// Thresholds that could not be climbed one level at a time are refused with the scene.
class ShopLvTableTest : public ShopWorld {};

TEST_F(ShopLvTableTest, ABrokenThresholdTableIsReported) {
  // Three faults, one per table: 29 entries instead of 30, a last step that does not rise (29000
  // twice), and a first threshold of zero.
  std::vector<int> shortTable(29, 1000);
  for (int i = 0; i < 29; ++i) shortTable[static_cast<size_t>(i)] = 1000 * (i + 1);
  std::vector<int> flat = shortTable;
  flat.push_back(29000);
  std::vector<int> zero = shortTable;
  zero.push_back(30000);
  zero[0] = 0;
  for (const auto& table : {shortTable, flat, zero}) {
    std::vector<std::string> errors = Build([&](nlohmann::json& c) { c["shopLvValue"] = table; });
    // One error per table, naming the setting, shows that the rest of the scene still builds
    // without complaint.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("shopLvValue"), std::string::npos) << errors[0];
  }
}

}  // namespace
