#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "food/counterTables.h"
#include "food/foodStockList.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class SceneLinks;
class World;
}  // namespace engine

// The dish list window (the scene object "foodWindow", inside the menu window the food icon
// opens): the list by rank with its type tabs, the stock as it is now, and, once every dish
// is unlocked, the completion mark, celebrated with an effect the first time only.
class foodWindow : public engine::Behaviour<foodWindow> {
 public:
  static constexpr int foodStockNum = counterTables::foodStockNum;
  static constexpr const char* kObjectName = "foodWindow";
  static constexpr const char* kIsFirstCompCreate = "isFirstCompCreate";
  // Messages other objects send to "foodWindow".
  // The name the stock items answer too: to the window it means its dish list starts over.
  static constexpr const char* kReset = ::foodStockList::kReset;
  static constexpr const char* kSetFoodStockImage = "SetFoodStockImage";
  static constexpr const char* kFirstCreateComp = "FirstCreateComp";
  static constexpr const char* kCreateCompButton = "CreateCompButton";

  counterTables::StockItems foodStockList;
  counterTables::Tables table;
  engine::Ref<engine::GameObject> foodCompleteButton;  // shown while every dish is unlocked
  engine::Ref<engine::GameObject> compTemplate;        // the completion mark
  engine::Ref<engine::GameObject> compData;            // the mark shown now, if any
  bool isFirstCompCreate = false;
  engine::Ref<engine::GameObject> effectTemplate;  // shown with the first mark
  engine::Ref<engine::GameObject> content;         // the list (carries foodListContent)

  // Closes the dish list if it is shown, together with the menu window that holds it.
  static void HideIfShown(engine::World& world);

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  void Awake() override;
  void Start() override;
  // Every opening: the list, the counter and the completion mark are brought up to date, and
  // the walk-through hears of it.
  void OnEnable() override;

  void Reset();
  void SetFoodStockImage();
  void FirstCreateComp();
  void CreateCompButton();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void ShowTablesAndCompleteButton();
};
