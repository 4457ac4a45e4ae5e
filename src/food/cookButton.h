#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/ClickMessage.h"
#include "food/cookWindow.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The cook button of a dish-list row: opens the cook window of the row's dish, or refuses with
// a notice when the stock has no room, the cook points or the money fall short. Its object
// also carries a `baseButton`, which logs the click.
class cookButton : public engine::Behaviour<cookButton> {
 public:
  static constexpr const char* kOnClick = engine::ClickMessage::kOnClick;
  static constexpr const char* kFoodDetail = ::cookWindow::kFoodDetail;
  static constexpr const char* kSetFoodID = ::cookWindow::kSetFoodID;

  engine::Ref<engine::GameObject> cookWindow;  // template of the window
  int cookCost = 0;
  int cookPoint = 0;
  bool hasMoney = false;
  bool hasCookPoint = false;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  // Reads the row's dish and its price in money and cook points.
  void Start() override;
  // Whether the player can pay for it now.
  void Update() override;
  void OnClick();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  int FoodID() const;
  int foodID_ = -1;
};
