/*
 * Fills one row of the dish list from the catalogue held by foodManager. A message carrying a dish
 * identifier reaches Init, which puts the row into its unlocked look, writes the dish's values and
 * then switches to the locked look if the dish cannot be cooked. Two helpers turn whole groups of
 * parts on or off, so one row object serves both looks. Parts that are not linked are skipped.
 */
#include "food/foodNode.h"

#include <string>
#include <type_traits>

#include "core/scriptManager.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "food/FoodLevelText.h"
#include "food/foodManager.h"

namespace {

const engine::Color kUnlockedTint{1, 1, 1, 1};
const engine::Color kLockedTint{0.4f, 0.4f, 0.4f, 1};

// Accepts an object or a component; a component is hidden through the object that carries it, so
// anything else on that object goes with it.
template <class T>
void Show(const engine::Ref<T>& part, bool show) {
  if (!part) return;
  if constexpr (std::is_same_v<T, engine::GameObject>)
    part->SetActive(show);
  else
    part->gameObject()->SetActive(show);
}

}  // namespace

void foodNode::Configure(engine::Config& config, engine::SceneLinks& links) {
  using engine::Link;
  Link(config, links, "food", food);
  Link(config, links, "nameImage", nameImage);
  Link(config, links, "lvlImage", lvlImage);
  config.Read("CookBGSprite", CookBGSprite);
  config.Read("cantCookBGSprite", cantCookBGSprite);
  Link(config, links, "costText", costText);
  Link(config, links, "lifeText", lifeText);
  Link(config, links, "lvlText", lvlText);
  Link(config, links, "nextLvlText", nextLvlText);
  Link(config, links, "cookButton", cookButton);
  Link(config, links, "newMark", newMark);
  Link(config, links, "needFood", needFood);
  Link(config, links, "needLvl", needLvl);
  Link(config, links, "cantCookText", cantCookText);
  Link(config, links, "needFoodCaptionText", needFoodCaptionText);
  Link(config, links, "needFoodNameText", needFoodNameText);
}

// Each reference linked in Configure must be listed here too, so that a copied row changes its own
// parts and not those of the row it came from. The background names are plain strings and need no
// remapping.
void foodNode::RemapReferences(const engine::CloneMap& map) {
  map.Remap(food);
  map.Remap(nameImage);
  map.Remap(lvlImage);
  map.Remap(costText);
  map.Remap(lifeText);
  map.Remap(lvlText);
  map.Remap(nextLvlText);
  map.Remap(cookButton);
  map.Remap(newMark);
  map.Remap(needFood);
  map.Remap(needLvl);
  map.Remap(cantCookText);
  map.Remap(needFoodCaptionText);
  map.Remap(needFoodNameText);
}

void foodNode::RegisterMessages(engine::MessageTable& table) {
  table.OnInt(kInit, [this](int id) { Init(id); });
}

void foodNode::ShowPriceAndLevel(bool show) {
  Show(lvlImage, show);
  Show(lvlText, show);
  Show(nextLvlText, show);
  Show(costText, show);
  Show(lifeText, show);
  Show(cookButton, show);
}

void foodNode::ShowUnlockHint(bool show) {
  Show(needFood, show);
  Show(needLvl, show);
  Show(cantCookText, show);
  Show(needFoodCaptionText, show);
  Show(needFoodNameText, show);
}

// Can run again on the same row, because both groups are shown and the tint reset before the dish
// is examined. Without a foodManager it returns before touching anything, ID included.
void foodNode::Init(int id) {
  foodManager* foods = scriptManager::Get<foodManager>(world());
  if (!foods) return;
  auto* background = gameObject()->GetComponent<engine::Image>();
  auto* picture = food ? food->GetComponent<engine::Image>() : nullptr;

  // The unlocked look first; a locked dish changes it below.
  Show(nameImage, true);
  ShowPriceAndLevel(true);
  ShowUnlockHint(true);
  if (picture) picture->color = kUnlockedTint;
  if (background && !CookBGSprite.empty()) background->SetSprite(CookBGSprite);

  ID = id;
  if (picture) picture->sprite = foods->GetSprite(id);
  if (nameImage) nameImage->sprite = foods->GetFoodNameSprite(id);
  if (lvlText) lvlText->text = foodLevelText::Level(foods->GetLevel(id));
  if (nextLvlText) nextLvlText->text = foodLevelText::NextLevel(*foods, id);
  if (costText) costText->text = std::to_string(foods->GetCost(id));
  if (lifeText) lifeText->text = std::to_string(foods->GetLife(id));
  Show(newMark, foods->isNew(id));

  if (foods->canCook(id)) {
    ShowUnlockHint(false);
    return;
  }
  // The hint gives the level the base dish has to reach, not the level it has now: a requirement
  // of 5 is shown as 5 even while the base dish is at 2.
  int baseFood = foods->GetBaseFoodID(id);
  if (picture) picture->color = kLockedTint;
  ShowPriceAndLevel(false);
  if (background && !cantCookBGSprite.empty()) background->SetSprite(cantCookBGSprite);
  if (needFood) needFood->sprite = foods->GetSprite(baseFood);
  if (needFoodNameText) needFoodNameText->text = foods->GetFoodName(baseFood);
  if (needLvl) needLvl->text = foodLevelText::Level(foods->GetBaseFoodlevel(id));
}
