#pragma once

#include "engine/Component.h"
#include "engine/ui/ClickMessage.h"
#include "food/foodWindow.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The cook window's cook button: orders one batch of the window's dish. It can be pressed only
// while the stock has room for the batch and the player has the money and the cook points; a
// press that comes anyway is refused with its notice. Either way the window closes, and the
// dish list with it.
class cookWindowButton : public engine::Behaviour<cookWindowButton> {
 public:
  static constexpr const char* kOnClick = engine::ClickMessage::kOnClick;
  static constexpr const char* kFoodWindow = foodWindow::kObjectName;

  // Refreshed by each check.
  int cookCost = 0;
  int cookPoint = 0;
  bool hasMoney = false;
  bool hasCookPoint = false;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Start() override { updateButton(); }
  void Update() override { updateButton(); }

  // Makes the button pressable exactly when an order would be accepted.
  void updateButton();
  // The checks in order (room, cook points, money); refuses with the notice of the first that
  // fails.
  bool canCook();
  void OnClick();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  int FoodID() const;
  // Refreshes the four fields; whether the stock has room.
  bool Check();
  void CloseWindows();
};
