#pragma once

#include "engine/Component.h"
#include "engine/PointerHandlers.h"
#include "food/cookWindow.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The dish icon in an order bubble. Tapping it serves the dish: it goes onto the customer's
// table, and the bubble takes the portion from the stock.
class foodRequestObj : public engine::Behaviour<foodRequestObj>,
                       public engine::IPointerDownHandler {
 public:
  static constexpr const char* kSetFoodID = cookWindow::kSetFoodID;  // int: the dish
  // The table point of a served dish: "foodposition" + (place + 1) + "_" + (slot + 1).
  static constexpr const char* kTablePointPrefix = "foodposition";

  int id = -1;
  int table = 0;
  int index = 0;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void OnPointerDown(const engine::PointerEvent& e) override;

  void SetFoodID(int dish);
  // Serves the dish to the customer who owns the bubble, if nothing in front forbids it.
  void OnTap();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
