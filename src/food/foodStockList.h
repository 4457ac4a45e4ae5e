#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "food/foodStockManager.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class Image;
class SceneLinks;
class Text;
}  // namespace engine

// One mirror of the stock inside the cook and dish windows. Item `index` shows the index-th
// occupied slot counted from slot 0, so the items are packed from the first whatever gaps the
// counter has. Its own image shows the dish; `bg` backs the portion count `text`. A slot kept
// for a batch still cooking shows too, its dish dimmed under `cookingMark`, so that a full
// counter is never a mystery.
class foodStockList : public engine::Behaviour<foodStockList> {
 public:
  static constexpr const char* kReset = "Reset";
  static constexpr engine::Color kCookingTint{1, 1, 1, 0.4f};  // a dish not on the counter yet

  int index = 0;
  int texid = -1;  // the dish shown, -1 for none
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::GameObject> cookingMark;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Shows the stock as it is now.
  void Reset();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  foodStockManager::SlotView Current();
  void Show(bool shown, bool cooking = false);

  foodStockManager::SlotView shown_;
};
