#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/ClickMessage.h"
#include "food/CookOrder.h"
#include "food/foodWindow.h"

namespace engine {
class CloneMap;
class Config;
class SceneLinks;
class Text;
}  // namespace engine

// The cook window's cook button: orders one batch of the window's dish. It can be pressed only
// while the stock has room for the batch and the player has the money and the cook points; a
// press that comes anyway is refused with its notice. Either way the window closes, and the
// dish list with it. While it cannot be pressed, its word gives way to the reason.
class cookWindowButton : public engine::Behaviour<cookWindowButton> {
 public:
  static constexpr const char* kOnClick = engine::ClickMessage::kOnClick;
  static constexpr const char* kFoodWindow = foodWindow::kObjectName;

  // Refreshed by each check.
  int cookCost = 0;
  int cookPoint = 0;
  bool hasMoney = false;
  bool hasCookPoint = false;
  // Configured: the button's word, and the label that says why it cannot be pressed.
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Text> reason;
  // Text keys of the reasons, in the order of cookOrder::Refusal after NONE.
  static constexpr std::array<const char*, 3> kReasonKeys{"foodwindow_noSpace", "foodwindow_noLife",
                                                          "foodwindow_noMoney"};

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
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
  void ShowReason(cookOrder::Refusal refusal);

  // The reason shown last, so that the labels change only when it does.
  cookOrder::Refusal shown_ = cookOrder::Refusal::NONE;
  bool shownOnce_ = false;
};
