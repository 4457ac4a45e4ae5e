#pragma once

#include <array>

#include "core/ControllerCalls.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "guidance/tutorialManager.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

class foodStock;
class foodTimer;
class RandomEntry;

// The cooked stock on the counter: up to six slots, each holding portions of one dish (fewer
// slots until counter tables are built). It turns a cook order into spent cook points and a
// queued batch, puts finished batches into slots, tells whether another batch will fit once
// the queue is done, and chooses which stocked dish a customer orders.
class foodStockManager : public engine::Behaviour<foodStockManager>, public DishStock {
 public:
  static constexpr int stockMax = 6;
  static constexpr int ORDERMAX = 3;
  static constexpr const char* kObjectName = controllerCalls::kFoodStockManager;
  // The layer of the dishes on the counter: over the counter, under the customers and their
  // bubbles, which must stay on top of it to be tapped.
  static constexpr const char* kCounterDishes = "counterDishes";

  // What a customer brings to its order: the dish its next story asks for
  // (customerManager.GetNeedFood, -1 for none), its three favourite dishes (-1 for none) and
  // whether it is a child (children are never offered alcohol in the fallback order).
  struct OrderWishes {
    int needFood = -1;
    std::array<int, 3> favFood{-1, -1, -1};
    bool isChild = false;
  };
  // The dishes a customer has ordered in this visit, -1 for a free entry.
  using OrderedFood = std::array<int, ORDERMAX>;

  engine::Ref<engine::GameObject> foodTemplate;       // a stock slot (carries foodStock)
  engine::Ref<engine::GameObject> foodTimerTemplate;  // the cooking queue (carries foodTimer)
  std::array<engine::Ref<engine::GameObject>, stockMax> stockObjList;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;

  // Usable slots: two, and two more per counter table built.
  int GetStockMax() const;

  // Cooking: a cook order becomes a queued batch; a finished batch comes back here.
  void Stack(int id, bool isDoubleXP);
  void AddStock(int id);
  // Whether one more batch of `id` fits once everything queued is done. A finished batch goes
  // where this look-ahead would put it, so whatever the look-ahead accepts is stocked.
  bool canStock(int id);
  // Whether anything is stocked or on its way.
  bool isCokking();

  // Customers: the dish to order (-1 for none), its reservation, and serving it.
  int GetCanOrderFood(const OrderWishes& param, const OrderedFood& orderFoodList);
  void ReserveStock(int id);
  void deleteReserve(int id);
  void DelStock(int id);

  // Reading the slots: by slot index, or the number-th occupied slot from slot 0.
  int GetFoodID(int index) const;
  int GetFoodIDfromFirst(int number) const override;
  int GetFoodNumFromFirst(int number) const;
  // The number-th slot from slot 0 that holds a dish or is kept for a batch still cooking, as
  // the stock strips show it: its dish (-1 past the last), its portions, and whether it only
  // waits for the batch.
  struct SlotView {
    int foodID = -1;
    int foodNum = 0;
    bool cooking = false;
    bool operator==(const SlotView&) const = default;
  };
  SlotView GetSlotFromFirst(int number);

  // Saved stock and queue, called by the game controller.
  void Save();
  void Load();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  // Dish and portions of each slot, as they are or as they will be.
  struct Projection {
    std::array<int, stockMax> ids;
    std::array<int, stockMax> counts;
  };
  Projection Stocked() const;
  Projection ProjectQueue();
  int SlotFor(const Projection& p, int id);
  foodStock* Slot(int index) const;
  foodStock* FirstSlotHolding(int id) const;
  foodStock* FirstOccupied(int number) const;
  foodStock* CreateSlot(int index);
  foodTimer* CreateQueue();
  bool isAlreadyOrder(int foodID, const OrderedFood& orderFoodList) const;
  int OrderFood(RandomEntry& picker, const OrderWishes& param, const OrderedFood& orderFoodList,
                int foodCategory);
  void RegisterInspection();
};
