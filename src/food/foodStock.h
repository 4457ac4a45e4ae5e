#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/ClickMessage.h"
#include "food/cookWindow.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class Image;
class SceneLinks;
class Text;
}  // namespace engine

// One slot of the stock on the counter: portions of one dish, some of them promised to
// customers who ordered and wait to be served. It shows the dish and its portion count; a tap
// offers to cook the dish again.
class foodStock : public engine::Behaviour<foodStock> {
 public:
  static constexpr int kFoodNumLimit = 100;  // a slot takes a batch while it stays below this
  static constexpr const char* kCreate = "Create";
  static constexpr const char* kOnClick = engine::ClickMessage::kOnClick;
  static constexpr const char* kFoodDetail = ::cookWindow::kFoodDetail;
  static constexpr const char* kSetFoodID = ::cookWindow::kSetFoodID;

  int foodID = -1;
  int foodNum = 0;
  int reserveNum = 0;
  engine::Ref<engine::Text> numText;
  engine::Ref<engine::Image> image;             // the dish picture
  engine::Ref<engine::GameObject> cookWindow;   // template of the window a tap opens
  std::string noMoreCook = "stock_noMoreCook";  // text key of the refusal when the slot is full

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;

  // A slot made from a finished batch, and one restored from the store (whose reservations
  // start again from none: restored customers reserve their pending orders anew).
  void Create(int id);
  void Create(int id, int num, int reserve);

  // Portions: serving one, a new batch, promises to customers.
  void Consume();
  void AddFoodNum();
  void Reserve() { ++reserveNum; }
  void KillReserve() { reserveNum = 0; }
  bool canAdd() const;
  bool canOrder() const { return foodNum > 0 && foodNum != reserveNum; }

  // A tap on the slot.
  void OnClick();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  int NumPerCook() const;
  void ShowDish();
  void ShowNum();
};
