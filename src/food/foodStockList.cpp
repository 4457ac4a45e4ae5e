/*
 * Draws one item of a stock strip from the stock manager's view of a slot. Current asks
 * foodStockManager for the index-th slot in use, Reset keeps that answer in shown_ and redraws
 * image, count and mark from it, and Update calls Reset when a fresh answer differs. Because
 * shown_ is what Update compares against, it has to change together with the drawing, as Reset
 * does.
 */
#include "food/foodStockList.h"

#include <string>

#include "core/scriptManager.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "food/foodManager.h"
#include "food/foodStockManager.h"

void foodStockList::Configure(engine::Config& config, engine::SceneLinks& links) {
  config.Read("index", index);
  engine::Link(config, links, "bg", bg);
  engine::Link(config, links, "text", text);
  engine::Link(config, links, "cookingMark", cookingMark);
}

void foodStockList::RegisterMessages(engine::MessageTable& table) {
  table.On(kReset, [this] { Reset(); });
}

void foodStockList::RemapReferences(const engine::CloneMap& map) {
  map.Remap(bg);
  map.Remap(text);
  map.Remap(cookingMark);
}

void foodStockList::OnEnable() { Reset(); }

void foodStockList::Start() { Reset(); }

// The strip follows the counter while its window is open: a batch that finishes comes out
// of the dimmed state without the window being opened again.
void foodStockList::Update() {
  if (Current() != shown_) Reset();
}

foodStockManager::SlotView foodStockList::Current() {
  foodStockManager* stock = scriptManager::Get<foodStockManager>(world());
  // Without a manager the default view, dish -1, leaves the item blank.
  return stock ? stock->GetSlotFromFirst(index) : foodStockManager::SlotView{};
}

void foodStockList::Reset() {
  shown_ = Current();
  texid = shown_.foodID;
  // Hiding first means the early return leaves an item past the last slot in use fully blank.
  Show(false);
  if (texid == -1) return;
  if (engine::Image* picture = gameObject()->GetComponent<engine::Image>())
    if (foodManager* foods = scriptManager::Get<foodManager>(world()))
      picture->sprite = foods->GetSprite(texid);
  if (text) text->text = std::to_string(shown_.foodNum);
  Show(true, shown_.cooking);
}

void foodStockList::Show(bool shown, bool cooking) {
  if (engine::Image* picture = gameObject()->GetComponent<engine::Image>()) {
    picture->SetEnabled(shown);
    picture->color = cooking ? kCookingTint : engine::Color{1, 1, 1, 1};
  }
  // Count and mark exclude each other, and with shown false both go off along with the backing.
  if (bg) bg->SetActive(shown && !cooking);
  if (text) text->gameObject()->SetActive(shown && !cooking);
  if (cookingMark) cookingMark->SetActive(shown && cooking);
}
