/*
 * Draws one equipment row from buildManager's records and decides whether its piece can be paid
 * for. A row has ID -1 and stays idle until the Init message gives it a number. Init writes the
 * picture and texts, then Refresh, which also runs every frame, sets colours and visibility from
 * the current state. A click on the button goes through canBuild, which compares money and level
 * afresh and does not rely on those colours.
 */
#include "shop/buildNode.h"

#include "core/TextTable.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guidance/infomationManager.h"
#include "presentation/fontManager.h"
#include "shop/buildManager.h"
#include "shop/shopLvManager.h"

namespace {

// Parts of a row are optional links, so a missing one is skipped.
void Show(const engine::Ref<engine::GameObject>& part, bool show) {
  if (part) part->SetActive(show);
}

// Without a fontManager both white and red come out white, so a shortfall then shows no colour.
engine::Color FontColor(engine::World& world, fontManager::FONTCOLOR color) {
  fontManager* fonts = scriptManager::Get<fontManager>(world);
  return fonts ? fonts->GetColor(color) : engine::Color{1, 1, 1, 1};
}

}  // namespace

void buildNode::Configure(engine::Config& config, engine::SceneLinks& links) {
  using engine::Link;
  Link(config, links, "image", image);
  config.Read("spriteList", spriteList);
  // An empty list is allowed and leaves the picture as it is; otherwise a picture is needed for
  // every piece number, as the number is the index.
  if (!spriteList.empty() && spriteList.size() != buildManager::buildMax)
    config.Error("spriteList", "expected 13 pictures, one per piece");
  Link(config, links, "nameText", nameText);
  Link(config, links, "effectText", effectText);
  Link(config, links, "shopLvText", shopLvText);
  Link(config, links, "costText", costText);
  Link(config, links, "button", button);
  Link(config, links, "doneImage", doneImage);
  Link(config, links, "cover", cover);
  Link(config, links, "needText", needText);
  Link(config, links, "newMark", newMark);
  config.Read("moneyError", moneyError);
  config.Read("shopLvError", shopLvError);
}

// Each row is a clone of one template. A link left out here would go on pointing at the template's
// part, so a new linked field needs its line here as well.
void buildNode::RemapReferences(const engine::CloneMap& map) {
  map.Remap(image);
  map.Remap(nameText);
  map.Remap(effectText);
  map.Remap(shopLvText);
  map.Remap(costText);
  map.Remap(button);
  map.Remap(doneImage);
  map.Remap(cover);
  map.Remap(needText);
  map.Remap(newMark);
}

void buildNode::RegisterMessages(engine::MessageTable& table) {
  table.OnInt(kInit, [this](int id) { Init(id); });
}

// ID is still -1 until Init arrives, hence the test. Enabling the row later writes its texts
// again.
void buildNode::OnEnable() {
  if (ID >= 0) Init(ID);
}

void buildNode::Update() {
  if (ID >= 0) Refresh();
}

void buildNode::Init(int id) {
  buildManager* builds = scriptManager::Get<buildManager>(world());
  if (!builds) return;
  ID = id;
  gameObject()->SetName(kNodeName + std::to_string(id));
  if (button) button->gameObject()->SetName(kButtonName + std::to_string(id));
  // The cast turns a negative number into a huge one, so this single test covers both ends of the
  // range.
  if (image && static_cast<size_t>(id) < spriteList.size()) image->SetSprite(spriteList[id]);
  if (nameText) nameText->text = builds->GetName(id);
  if (shopLvText) shopLvText->text = std::to_string(builds->GetShopLevel(id));
  if (costText) costText->text = std::to_string(builds->GetCost(id));
  if (effectText) effectText->text = builds->GetEffectStr(id);
  if (needText) needText->text = builds->GetNeedStr(id);
  Refresh();
}

void buildNode::Refresh() {
  buildManager* builds = scriptManager::Get<buildManager>(world());
  gameManager* game = scriptManager::Get<gameManager>(world());
  shopLvManager* level = scriptManager::Get<shopLvManager>(world());
  // With a manager missing, the row keeps the look it had.
  if (!builds || !game || !level) return;
  const engine::Color white = FontColor(world(), fontManager::FONTCOLOR::WHITE);
  const engine::Color red = FontColor(world(), fontManager::FONTCOLOR::RED);
  // Having exactly the price is enough: at a cost of 100, 99 shows red and 100 shows white.
  if (costText) costText->color = game->money < builds->GetCost(ID) ? red : white;
  if (shopLvText) shopLvText->color = level->GetLv() < builds->GetShopLevel(ID) ? red : white;
  const int need = builds->GetNeedBuild(ID);
  // The -1 test is needed because IsBuild(-1) is false and would lock each piece that has no
  // prerequisite.
  const bool locked = need != -1 && !builds->IsBuild(need);
  const bool built = builds->IsBuild(ID);
  if (button) {
    button->interactable = !locked && !built;
    // The built stamp takes the button's place.
    button->gameObject()->SetActive(!built);
  }
  Show(cover, locked);
  if (needText) needText->gameObject()->SetActive(locked);
  Show(doneImage, built);
  Show(newMark, builds->isNew(ID));
}

// Money is tested before level, so a player short of both gets the money notice alone. Nothing is
// charged here; Build does that. The prerequisite is left to Refresh, which makes a locked row's
// button not interactable.
bool buildNode::canBuild() {
  buildManager* builds = scriptManager::Get<buildManager>(world());
  gameManager* game = scriptManager::Get<gameManager>(world());
  shopLvManager* level = scriptManager::Get<shopLvManager>(world());
  if (!builds || !game || !level) return false;
  const engine::Color red = FontColor(world(), fontManager::FONTCOLOR::RED);
  if (game->money < builds->GetCost(ID)) {
    if (costText) costText->color = red;
    Notify(moneyError);
    return false;
  }
  if (level->GetLv() < builds->GetShopLevel(ID)) {
    if (shopLvText) shopLvText->color = red;
    Notify(shopLvError);
    return false;
  }
  return true;
}

void buildNode::Notify(const std::string& key) {
  if (infomationManager* notices = scriptManager::Get<infomationManager>(world()))
    notices->CreateErrorInfo(TextTable::Text(world(), key));
}
