/*
 * Turns lifetime earnings into a level by comparing them with one threshold at a time. UpdateXP is
 * the centre: the controller's message calls it once, while Load calls it until it reports no more
 * gain. A gain raises Lv first, then the cook points, and outside loading leaves a flag that
 * Update turns into a banner once no conversation is open. SetUI redraws the bar and captions from
 * Lv and gameManager's total.
 */
#include "shop/shopLvManager.h"

#include <nlohmann/json.hpp>

#include "core/AutoSave.h"
#include "core/PreferenceStore.h"
#include "core/StoredValue.h"
#include "core/TextTable.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "food/cookPointManager.h"
#include "guidance/effectManager.h"
#include "presentation/ScreenNames.h"
#include "presentation/SoundManager.h"
#include "shop/buildManager.h"

namespace {

constexpr const char* kCanvas = gameManager::kCanvas;
constexpr const char* kLevelUpTitle = "shop_levelUp";
constexpr const char* kLevelGift = "shop_levelGift";  // "{max}": the new most cook points
constexpr const char* kExpLabel = "hud_shopExp";

}  // namespace

void shopLvManager::Configure(engine::Config& config, engine::SceneLinks& links) {
  config.Read("shopLvValue", shopLvValue);
  config.Read("prefix", prefix);
  // Threshold() indexes this table with Lv - 1, so levels 1 to 30 need entries 0 to 29. The size
  // test comes first, which also keeps front() off an empty table. greater_equal makes
  // adjacent_find stop at equal neighbours too: 600, 600 is refused like 1920, 600.
  if (shopLvValue.size() != static_cast<size_t>(shopLvMax)) {
    config.Error("shopLvValue",
                 "wants " + std::to_string(shopLvMax) + " thresholds, one per level");
  } else if (shopLvValue.front() <= 0 ||
             std::adjacent_find(shopLvValue.begin(), shopLvValue.end(),
                                std::greater_equal<int>()) != shopLvValue.end()) {
    // A threshold that does not rise would hand out several levels for one earning.
    config.Error("shopLvValue", "the thresholds must be positive and rise from level to level");
  }
  engine::Link(config, links, "slider", slider);
  engine::Link(config, links, "text", text);
  engine::Link(config, links, "expText", expText);
  engine::Link(config, links, "levelUpInfo", levelUpInfo);
}

// The controller's calls, by name: its fixed load and save orders, and new lifetime earnings.
void shopLvManager::RegisterMessages(engine::MessageTable& table) {
  table.On(controllerCalls::kLoad, [this] { Load(); });
  table.On(controllerCalls::kSave, [this] { Save(); });
  table.On(controllerCalls::kUpdateXP, [this] { UpdateXP(false); });
}

void shopLvManager::Awake() { RegisterInspection(); }

void shopLvManager::Start() { SetUI(); }

int shopLvManager::GetBaseXP() const {
  // Level 1 has no entry before it and starts from 0; level 2 starts at entry 0, 600 by default,
  // and level 3 at entry 1, 1920.
  return Lv == 1 ? 0 : shopLvValue[static_cast<size_t>(Lv - 2)];
}

int shopLvManager::TotalMoney() {
  gameManager* game = scriptManager::Get<gameManager>(world());
  return game ? game->GetTotalMoney() : 0;
}

std::string shopLvManager::Caption() { return Text(prefix.c_str()) + std::to_string(Lv); }

void shopLvManager::SetUI() {
  int base = GetBaseXP();
  int total = TotalMoney();
  if (slider) {
    // The bar covers just the current level: at level 2 with 1000 earned it runs to 1920 - 600 =
    // 1320 and stands at 400. The range goes in before the value, which would otherwise be held to
    // the previous level's range.
    slider->maxValue = static_cast<float>(Threshold() - base);
    // The slider keeps the value within its range, so at the top level the gauge stays full.
    slider->SetValue(static_cast<float>(total - base));
  }
  if (text) text->text = Caption();
  if (expText)
    expText->text =
        Text(kExpLabel) + " " + std::to_string(total) + " / " + std::to_string(Threshold());
}

bool shopLvManager::UpdateXP(bool isLoad) {
  if (TotalMoney() < Threshold()) {
    SetUI();
    return false;
  }
  // At the top level with its goal reached nothing is gained: the marks and captions still
  // refresh, and the false returned ends the loop in Load.
  bool gained = Lv < shopLvMax;
  if (gained) Lv += 1;
  // The equipment's marks refresh where the scene has an equipment manager.
  if (engine::GameObject* build = world().Find(buildManager::kObjectName))
    build->SendMessage(buildManager::kIsNewMessage);
  if (gained)
    if (cookPointManager* cookPoints = scriptManager::Get<cookPointManager>(world()))
      cookPoints->AddMaxLife();
  if (gained && !isLoad) {
    // The direct call to Update shows the celebration at once if no conversation is open. Levels
    // gained during one conversation share this flag and so a single banner, which reads the Lv
    // current when it appears.
    celebrationWaiting_ = true;
    Update();
    AutoSave::Request(world());
  }
  SetUI();
  return gained;
}

void shopLvManager::Update() {
  // Never over the text of a conversation: the celebration waits until it is closed.
  if (celebrationWaiting_ && !world().Find(screenNames::kConversation)) {
    celebrationWaiting_ = false;
    Celebrate();
  }
}

std::string shopLvManager::Text(const char* key) { return TextTable::Text(world(), key); }

void shopLvManager::Celebrate() {
  // Effect and sound come before the banner checks, so they do not depend on the banner being
  // shown.
  if (engine::GameObject* effects = world().Find(effectManager::kObjectName))
    effects->SendMessage(effectManager::kEntryEffect, kLevelUpEffect);
  PlaySE(world(), SoundManager::SE::JIN_SHOP_LVUP);
  engine::GameObject* canvas = world().Find(kCanvas);
  if (!canvas || !levelUpInfo) {
    engine::Log::Warning("shop level-up banner not shown: no Canvas or no banner template");
    return;
  }
  engine::GameObject* banner = world().Instantiate(levelUpInfo.get(), canvas);
  if (auto* label = banner->GetComponentInChildren<engine::Text>(true)) {
    label->text = Text(kLevelUpTitle) + "\n" + Caption();
    // What the level brought: a larger store of cook points, filled up.
    if (cookPointManager* cookPoints = scriptManager::Get<cookPointManager>(world()))
      label->text +=
          "\n" + TextTable::Fill(Text(kLevelGift), "max", std::to_string(cookPoints->lifeMax));
  }
}

void shopLvManager::Save() { PreferenceStore::Of(world()).SetInt(kLvKey, Lv); }

void shopLvManager::Load() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  if (!prefs.HasKey(kLvKey)) return;
  engine::Log::Debug("shopLV : " + std::to_string(prefs.GetInt(kLvKey)));
  // The earnings decide the level again just below, so a damaged value costs nothing.
  Lv = StoredValue::GetInt(prefs, kLvKey, 1, shopLvMax).value_or(1);
  // Climbs one level per pass without celebrating: from level 1 with 2000 earned it passes 600 and
  // 1920, then stops at level 3 because 2000 is below 4080.
  while (UpdateXP(true)) {
  }
  SetUI();
}

void shopLvManager::RegisterInspection() {
  engine::Inspector& inspector = world().inspector();
  inspector.AddSnapshot("shopLv", this, [this] {
    return nlohmann::json{{"Lv", Lv}, {"baseXP", GetBaseXP()}, {"nextXP", Threshold()}};
  });
  inspector.AddCommand("shopLvManager.UpdateXP", this, "shopLvManager.UpdateXP BOOL",
                       [this](const std::vector<std::string>& a) -> std::string {
                         bool isLoad = false;
                         if (a.size() != 1 || !engine::ParseBoolArg(a[0], &isLoad))
                           return "wants true/false";
                         // Passing true takes the loading path: a level can be gained, but with no
                         // celebration and no save request.
                         UpdateXP(isLoad);
                         return "";
                       });
}
