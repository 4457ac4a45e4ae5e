/*
 * Carries a dish from cook order to customer. Stack charges cook points and queues a batch on the
 * foodTimer object, which calls AddStock when the batch is done; customers then choose, reserve
 * and consume portions from the slots. The slot objects in stockObjList are the shared state, and
 * a null entry means an empty slot. SlotFor decides where a batch goes, both for real stock and
 * for the look-ahead that replays the queue, so the two agree only while they share it. Save and
 * Load turn slots and queue into stored keys and back.
 */
#include "food/foodStockManager.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/PreferenceStore.h"
#include "core/RandomEntry.h"
#include "core/StoredValue.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "food/cookPointManager.h"
#include "food/counterLayer.h"
#include "food/counterTables.h"
#include "food/foodManager.h"
#include "food/foodStock.h"
#include "food/foodTimer.h"
#include "guidance/effectManager.h"
#include "presentation/SoundManager.h"

namespace {

// Keys of the saved stock: the prefixes take the slot index.
constexpr const char* kFoodIDKey = "stockFoodID";
constexpr const char* kFoodNumKey = "stockFoodNum";
constexpr const char* kReserveNumKey = "stockReserveNum";
constexpr const char* kIsFoodTimerKey = "isFoodTimer";

constexpr const char* kFoodLayer = "food";               // parent of the cooking queue
constexpr const char* kPositionPrefix = "foodposition";  // followed by the slot index + 1
constexpr const char* kRandomEntry = RandomEntry::kObjectName;

// A slot takes a batch while its sum stays at most this: one below the tap's own test
// (foodStock::canAdd), so a tap on a nearly full slot may open a window that then refuses.
constexpr int kProjectedMax = 98;

// Order categories: rice, mains, and one for every other type.
int Category(int foodType) {
  // Rice and mains keep their enum value as category. GetCanOrderFood loops over 0, 1 and 2, so
  // both values must stay below 2, or they would be missed or merged with the rest.
  return foodType == static_cast<int>(foodManager::FOODTYPE::NORMAL) ||
                 foodType == static_cast<int>(foodManager::FOODTYPE::MAIN)
             ? foodType
             : 2;
}

bool ValidDish(int id) { return id >= 0 && id < foodManager::FOODMAX; }

}  // namespace

void foodStockManager::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "foodTemplate", foodTemplate);
  engine::Link(config, links, "foodTimerTemplate", foodTimerTemplate);
}

// The controller loads and saves the stock by name, in its fixed order.
void foodStockManager::RegisterMessages(engine::MessageTable& table) {
  table.On(controllerCalls::kLoad, [this] { Load(); });
  table.On(controllerCalls::kSave, [this] { Save(); });
}

void foodStockManager::Awake() { RegisterInspection(); }

// No tables give 2 slots, one gives 4, two give 6. Loops index arrays of stockMax (6) entries up
// to this value, so the table count must not go above two.
int foodStockManager::GetStockMax() const { return 2 * counterTables::TableNum(world()) + 2; }

// Room is not tested here: points are spent and the batch is queued either way, so a caller that
// cares asks canStock first. A missing gameManager counts as no fever, so points are still
// charged.
void foodStockManager::Stack(int id, bool isDoubleXP) {
  gameManager* game = scriptManager::Get<gameManager>(world());
  foodManager* foods = scriptManager::Get<foodManager>(world());
  // Cooking during fever costs no cook points.
  if (!(game && game->isFeverMode) && foods)
    if (cookPointManager* points = scriptManager::Get<cookPointManager>(world()))
      points->subLife(foods->GetLife(id));
  // The queue object destroys itself after its last batch, so it is looked up by name on each
  // order and created again when absent.
  engine::GameObject* queueObject = world().Find(foodTimer::kObjectName);
  foodTimer* queue = queueObject ? queueObject->GetComponent<foodTimer>() : CreateQueue();
  if (queue) queue->Add(id, isDoubleXP);
}

foodTimer* foodStockManager::CreateQueue() {
  engine::GameObject* layer = world().Find(kFoodLayer);
  if (!foodTimerTemplate || !layer) {
    engine::Log::Error("調理の列を作れません（foodTimerTemplate か food がありません）");
    return nullptr;
  }
  engine::GameObject* queueObject = world().Instantiate(foodTimerTemplate.get(), layer);
  // Stack, the look-ahead, Save and the inspector find the queue by this name, so an unnamed clone
  // would be invisible to them.
  queueObject->SetName(foodTimer::kObjectName);
  foodTimer* queue = queueObject->GetComponent<foodTimer>();
  // Starts the queue empty, whatever entries the clone brought along.
  if (queue) queue->Clear();
  return queue;
}

void foodStockManager::AddStock(int id) {
  // The batch has left the queue, so the stock as it is decides where it goes.
  int k = SlotFor(Stocked(), id);
  // Reached when the dish's own slot is too full, when other dishes fill every slot, or when there
  // is no foodManager.
  if (k < 0) {
    engine::Log::Warning("料理 " + std::to_string(id) +
                         " の出来上がりを置くストックがないため、捨てます。");
    return;
  }
  // SlotFor returns either the slot of this same dish or an empty one, so an existing slot here
  // needs no check of its dish.
  if (foodStock* slot = Slot(k)) {
    slot->AddFoodNum();
    return;
  }
  foodStock* slot = CreateSlot(k);
  if (!slot) return;
  slot->Create(id);
  if (effectManager* effects = scriptManager::Get<effectManager>(world()))
    effects->EntryAddFoodEffect(slot->gameObject()->position());
  PlaySE(world(), SoundManager::SE::JIN_FOOD);
}

// Position names count from 1: slot 0 sits at "foodposition1". The new object is already listed in
// stockObjList on return but has no dish yet, so the caller must call Create on it at once.
foodStock* foodStockManager::CreateSlot(int index) {
  engine::GameObject* layer = world().Find(kCounterDishes);
  engine::GameObject* point = world().Find(kPositionPrefix + std::to_string(index + 1));
  if (!foodTemplate || !layer || !point) {
    engine::Log::Error("ストックの皿を置けません（foodTemplate か " + std::string(kCounterDishes) +
                       " か " + std::string(kPositionPrefix) + std::to_string(index + 1) +
                       " がありません）");
    return nullptr;
  }
  engine::GameObject* slotObject = world().Instantiate(foodTemplate.get(), layer);
  slotObject->localRotation = 0;
  slotObject->SetPosition(point->position());
  stockObjList[static_cast<size_t>(index)] = slotObject;
  return slotObject->GetComponent<foodStock>();
}

foodStockManager::Projection foodStockManager::Stocked() const {
  Projection p;
  // -1 marks an empty slot for SlotFor, so both arrays have to be filled before any slot is read;
  // entries beyond the usable slots keep it.
  p.ids.fill(-1);
  p.counts.fill(0);
  for (int k = 0; k < GetStockMax(); ++k)
    if (foodStock* slot = Slot(k)) {
      p.ids[static_cast<size_t>(k)] = slot->foodID;
      p.counts[static_cast<size_t>(k)] = slot->foodNum;
    }
  return p;
}

// Replays the queue on a copy of the stock, in cooking order, since each batch changes the room
// left for the next. With two slots, 80 portions of dish 5 in slot 0 and 10 portions per batch, a
// queue of 5, 7 projects 90 portions of 5 in slot 0 and 10 of 7 in slot 1. A further batch of 5
// would make 100 and be refused.
foodStockManager::Projection foodStockManager::ProjectQueue() {
  Projection p = Stocked();
  engine::GameObject* queueObject = world().Find(foodTimer::kObjectName);
  foodTimer* queue = queueObject ? queueObject->GetComponent<foodTimer>() : nullptr;
  foodManager* foods = scriptManager::Get<foodManager>(world());
  if (!queue || !foods) return p;
  // A batch with no room stays out of the projection: it will be lost when it is done.
  for (int q : queue->stack) {
    int k = SlotFor(p, q);
    if (k < 0) continue;
    // Writing the dish as well as the count claims an empty slot, so a later batch of the same
    // dish joins it and a different dish has to look elsewhere.
    p.ids[static_cast<size_t>(k)] = q;
    p.counts[static_cast<size_t>(k)] += foods->GetNumPerCook(q);
  }
  return p;
}

// The one rule of where a batch goes: into the slot that holds its dish, else into the first
// empty slot. A dish never takes a second slot (serving and reservations use its first one),
// so a batch its slot cannot take has no room at all.
int foodStockManager::SlotFor(const Projection& p, int id) {
  foodManager* foods = scriptManager::Get<foodManager>(world());
  if (!foods) return -1;
  int empty = -1;
  for (int k = 0; k < GetStockMax(); ++k) {
    size_t i = static_cast<size_t>(k);
    // With 10 portions per batch, 88 held gives 98 and fits, while 89 gives 99 and is refused,
    // even if other slots are empty.
    if (p.ids[i] == id) return p.counts[i] + foods->GetNumPerCook(id) <= kProjectedMax ? k : -1;
    // The first gap is only remembered, because the dish may sit further on: with slots {-1, 5}, a
    // batch of 5 must reach slot 1 instead of opening a second slot for it.
    if (p.ids[i] == -1 && empty < 0) empty = k;
  }
  return empty;
}

bool foodStockManager::canStock(int id) { return SlotFor(ProjectQueue(), id) >= 0; }

bool foodStockManager::isCokking() {
  // A queued batch without room is left out of the projection, but that does not change the
  // answer: it is refused only when its dish or other dishes already occupy slots.
  Projection p = ProjectQueue();
  for (int k = 0; k < GetStockMax(); ++k)
    if (p.ids[static_cast<size_t>(k)] != -1) return true;
  return false;
}

// Tries three sources in turn: the story dish, the favourites, then the categories. It only picks
// a dish; the portion is held by a separate ReserveStock call. The picker is one shared scene
// object, so it is emptied with Init before each round.
int foodStockManager::GetCanOrderFood(const OrderWishes& param, const OrderedFood& orderFoodList) {
  engine::GameObject* pickerObject = world().Find(kRandomEntry);
  RandomEntry* picker = pickerObject ? pickerObject->GetComponent<RandomEntry>() : nullptr;
  if (!picker) {
    engine::Log::Error(std::string(kRandomEntry) + "が見つかりません。");
    return -1;
  }
  // Applies to all three sources, so even the story dish is passed over when its category has
  // already been ordered.
  auto orderable = [&](const foodStock& slot) {
    return !isAlreadyOrder(slot.foodID, orderFoodList) && slot.canOrder();
  };
  // First the dish the customer's next story asks for.
  picker->Init();
  for (int k = 0; k < stockMax; ++k)
    if (foodStock* slot = Slot(k)) {
      engine::Log::Debug("Stock : " + std::to_string(slot->foodID));
      if (slot->foodID == param.needFood && orderable(*slot)) picker->Add(slot->foodID, 1);
    }
  // Then its favourites: a dish listed twice weighs twice.
  if (picker->isEmpty()) {
    picker->Init();
    for (int k = 0; k < stockMax; ++k)
      if (foodStock* slot = Slot(k))
        for (int fav : param.favFood)
          if (slot->foodID == fav && orderable(*slot)) picker->Add(slot->foodID, 1);
  }
  if (!picker->isEmpty()) return picker->Get();
  // Else rice first, then mains, then everything else.
  for (int category = 0; category < 3; ++category) {
    // The first category with a candidate wins, so mains are considered only when no rice can be
    // ordered.
    int id = OrderFood(*picker, param, orderFoodList, category);
    if (id != -1) return id;
  }
  return -1;
}

int foodStockManager::OrderFood(RandomEntry& picker, const OrderWishes& param,
                                const OrderedFood& orderFoodList, int foodCategory) {
  foodManager* foods = scriptManager::Get<foodManager>(world());
  if (!foods) return -1;
  picker.Init();
  for (int k = 0; k < stockMax; ++k) {
    foodStock* slot = Slot(k);
    if (!slot) continue;
    int type = foods->GetType(slot->foodID);
    if (Category(type) != foodCategory) continue;
    // The child rule is applied in this fallback alone; story and favourite dishes are chosen
    // before it and do not pass through here.
    if (param.isChild && type == static_cast<int>(foodManager::FOODTYPE::ALCOHOL)) continue;
    if (!isAlreadyOrder(slot->foodID, orderFoodList) && slot->canOrder())
      picker.Add(slot->foodID, 1);
  }
  return picker.isEmpty() ? -1 : picker.Get();
}

// A customer orders one dish of each category at most (and so never the same dish twice).
bool foodStockManager::isAlreadyOrder(int foodID, const OrderedFood& orderFoodList) const {
  foodManager* foods = scriptManager::Get<foodManager>(world());
  // With no foodManager the category is unknown, so each dish counts as ordered and none is
  // offered.
  if (!foods) return true;
  int category = Category(foods->GetType(foodID));
  // Free entries (-1) are skipped before GetType sees them. One ordered main blocks every other
  // main, and one dish of category 2 blocks all other types sharing that category.
  for (int ordered : orderFoodList)
    if (ordered != -1 && (ordered == foodID || Category(foods->GetType(ordered)) == category))
      return true;
  return false;
}

void foodStockManager::ReserveStock(int id) {
  // The reservation sits on the slot, not on a customer. Reserve, release and serve all search by
  // dish, and they reach the same slot because a dish has just one.
  if (foodStock* slot = FirstSlotHolding(id)) slot->Reserve();
}

void foodStockManager::deleteReserve(int id) {
  if (foodStock* slot = FirstSlotHolding(id)) slot->KillReserve();
}

void foodStockManager::DelStock(int id) {
  for (int k = 0; k < stockMax; ++k) {
    foodStock* slot = Slot(k);
    if (!slot || slot->foodID != id) continue;
    slot->Consume();
    if (slot->foodNum <= 0) {
      world().Destroy(slot->gameObject());
      // Clearing the entry by hand frees the slot for SlotFor at once, without depending on when
      // Destroy takes effect.
      stockObjList[static_cast<size_t>(k)] = nullptr;
    }
    return;
  }
}

int foodStockManager::GetFoodID(int index) const {
  foodStock* slot = Slot(index);
  return slot ? slot->foodID : -1;
}

int foodStockManager::GetFoodIDfromFirst(int number) const {
  foodStock* slot = FirstOccupied(number);
  return slot ? slot->foodID : -1;
}

int foodStockManager::GetFoodNumFromFirst(int number) const {
  foodStock* slot = FirstOccupied(number);
  return slot ? slot->foodNum : 0;
}

// Reads the projection, so a slot claimed by a queued batch takes its place in the count before
// its object exists.
foodStockManager::SlotView foodStockManager::GetSlotFromFirst(int number) {
  Projection p = ProjectQueue();
  for (int k = 0; k < GetStockMax(); ++k) {
    int id = p.ids[static_cast<size_t>(k)];
    // The short circuit keeps empty slots from using up number. With ids {-1, 5, 7} and number 1,
    // slot 0 is skipped, slot 1 lowers number to 0 and slot 2 is returned.
    if (id == -1 || number-- > 0) continue;
    foodStock* slot = Slot(k);
    // The count is what can be served now, not the projected sum. A slot with no object yet
    // reports 0 portions and cooking true.
    return {id, slot ? slot->foodNum : 0, !slot};
  }
  return {};
}

foodStock* foodStockManager::Slot(int index) const {
  // Null stands for both an index out of range and an empty slot, so callers may scan up to
  // stockMax, beyond the slots now usable.
  if (index < 0 || index >= stockMax) return nullptr;
  engine::GameObject* o = stockObjList[static_cast<size_t>(index)].get();
  return o ? o->GetComponent<foodStock>() : nullptr;
}

foodStock* foodStockManager::FirstSlotHolding(int id) const {
  for (int k = 0; k < stockMax; ++k)
    if (foodStock* slot = Slot(k); slot && slot->foodID == id) return slot;
  return nullptr;
}

foodStock* foodStockManager::FirstOccupied(int number) const {
  // number drops only on occupied slots, because the test of slot comes first; a negative number
  // finds nothing.
  for (int k = 0; k < stockMax; ++k)
    if (foodStock* slot = Slot(k); slot && number-- == 0) return slot;
  return nullptr;
}

void foodStockManager::Save() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  for (int k = 0; k < GetStockMax(); ++k) {
    std::string n = std::to_string(k);
    foodStock* slot = Slot(k);
    // Empty slots are written as -1 too, so a dish from an earlier save does not come back on the
    // next Load.
    prefs.SetInt(kFoodIDKey + n, slot ? slot->foodID : -1);
    prefs.SetInt(kFoodNumKey + n, slot ? slot->foodNum : -1);
    prefs.SetInt(kReserveNumKey + n, slot ? slot->reserveNum : -1);
  }
  engine::GameObject* queueObject = world().Find(foodTimer::kObjectName);
  foodTimer* queue = queueObject ? queueObject->GetComponent<foodTimer>() : nullptr;
  // The flag tells Load whether to build a queue at all; the queue's own keys are not touched when
  // there is none.
  prefs.SetInt(kIsFoodTimerKey, queue ? 1 : -1);
  if (queue) queue->Save();
}

void foodStockManager::Load() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  for (auto& slot : stockObjList) {
    // Old slots go before new ones are made, since CreateSlot overwrites the list entry and the
    // former object would stay in the scene with no reference to it.
    if (slot) world().DestroyImmediate(slot.get());
    slot = nullptr;
  }
  // Only usable slots are read, so the number of tables must be known by now, or the dishes in
  // later slots are not restored.
  for (int k = 0; k < GetStockMax(); ++k) {
    std::string n = std::to_string(k);
    if (!prefs.HasKey(kFoodIDKey + n)) continue;
    int id = prefs.GetInt(kFoodIDKey + n);
    if (id == -1) continue;
    int num = prefs.GetInt(kFoodNumKey + n, 0);
    // A damaged slot holds nothing that could be served: it is left empty, with a line.
    if (!ValidDish(id) || num <= 0) {
      engine::Log::Warning("ストック " + n + " の記録（" + kFoodIDKey + n + " = " +
                           std::to_string(id) + "、" + kFoodNumKey + n + " = " +
                           std::to_string(num) + "）が読めないため、空にします。");
      continue;
    }
    num = StoredValue::Limit(kFoodNumKey + n, num, 1, foodStock::kFoodNumLimit - 1);
    // The reservations are not restored: the customers restored next reserve their orders again.
    if (foodStock* slot = CreateSlot(k)) slot->Create(id, num, prefs.GetInt(kReserveNumKey + n, 0));
  }
  // A missing key reads as -1, so a store without the flag yields no queue.
  if (prefs.GetInt(kIsFoodTimerKey, -1) != 1) return;
  if (foodTimer* queue = CreateQueue()) queue->Load();
}

// The snapshot callbacks look the slots and the queue up again on each call, because both objects
// come and go during play.
void foodStockManager::RegisterInspection() {
  engine::Inspector& inspector = world().inspector();
  inspector.AddSnapshot("stock", this, [this] {
    nlohmann::json slots = nlohmann::json::array();
    for (int k = 0; k < stockMax; ++k)
      if (foodStock* slot = Slot(k))
        slots.push_back({{"slot", k},
                         {"foodID", slot->foodID},
                         {"foodNum", slot->foodNum},
                         {"reserveNum", slot->reserveNum}});
    return slots;
  });
  inspector.AddSnapshot("cooking", this, [this]() -> nlohmann::json {
    engine::GameObject* queueObject = world().Find(foodTimer::kObjectName);
    foodTimer* queue = queueObject ? queueObject->GetComponent<foodTimer>() : nullptr;
    if (!queue || queue->stack.empty()) return nullptr;
    return {{"queue", queue->stack},
            {"cookTime", queue->cookTime},
            {"cookFinishTime", queue->cookFinishTime}};
  });
  auto dishCommand = [&](const std::string& name, auto run) {
    inspector.AddCommand("foodStockManager." + name, this, "foodStockManager." + name + " ID",
                         [this, run](const std::vector<std::string>& a) -> std::string {
                           int id = 0;
                           // Arguments are checked before the call, so an invalid dish id changes
                           // nothing. An empty reply means success.
                           if (a.size() != 1 || !engine::ParseIntArg(a[0], &id) || !ValidDish(id))
                             return "wants a dish 0..63";
                           (this->*run)(id);
                           return "";
                         });
  };
  dishCommand("AddStock", &foodStockManager::AddStock);
  dishCommand("DelStock", &foodStockManager::DelStock);
  inspector.AddCommand("foodStockManager.Stack", this, "foodStockManager.Stack ID BOOL",
                       [this](const std::vector<std::string>& a) -> std::string {
                         int id = 0;
                         bool isDoubleXP = false;
                         if (a.size() != 2 || !engine::ParseIntArg(a[0], &id) || !ValidDish(id) ||
                             !engine::ParseBoolArg(a[1], &isDoubleXP))
                           return "wants a dish 0..63 and true/false";
                         Stack(id, isDoubleXP);
                         return "";
                       });
}
