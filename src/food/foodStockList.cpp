#include "food/foodStockList.h"

#include <string>

#include "core/scriptManager.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "food/foodManager.h"
#include "food/foodStockManager.h"

void foodStockList::Configure(engine::Config& config, engine::SceneLinks& links) {
  config.Read("index", index);
  auto link = [&](const char* field, auto assign) {
    std::string name;
    config.Read(field, name);
    if (!name.empty()) links.Object(name, assign, config.where() + "/" + field);
  };
  link("bg", [this](engine::GameObject* o) { bg = o; });
  link("text", [this](engine::GameObject* o) { text = o->GetComponent<engine::Text>(); });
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
