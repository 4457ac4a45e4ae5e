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
}

void foodStockList::RegisterMessages(engine::MessageTable& table) {
  table.On(kReset, [this] { Reset(); });
}

void foodStockList::RemapReferences(const engine::CloneMap& map) {
  map.Remap(bg);
  map.Remap(text);
}

void foodStockList::OnEnable() { Reset(); }

void foodStockList::Start() { Reset(); }

void foodStockList::Reset() {
  Show(false);
  foodStockManager* stock = scriptManager::Get<foodStockManager>(world());
  texid = stock ? stock->GetFoodIDfromFirst(index) : -1;
  if (texid == -1) return;
  if (engine::Image* picture = gameObject()->GetComponent<engine::Image>())
    if (foodManager* foods = scriptManager::Get<foodManager>(world()))
      picture->sprite = foods->GetSprite(texid);
  if (text) text->text = std::to_string(stock->GetFoodNumFromFirst(index));
  Show(true);
}

void foodStockList::Show(bool shown) {
  if (engine::Image* picture = gameObject()->GetComponent<engine::Image>())
    picture->SetEnabled(shown);
  if (bg) bg->SetActive(shown);
  if (text) text->gameObject()->SetActive(shown);
}
