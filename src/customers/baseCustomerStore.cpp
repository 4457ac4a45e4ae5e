// A visit in the store: written under the customer's number in the save, read back when the
// roster recreates that customer, and rebuilt as the player saw it.
#include "customers/baseCustomer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/PreferenceStore.h"
#include "core/StoredValue.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "customers/eatTimer.h"
#include "customers/foodRequestObj.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "food/foodManager.h"
#include "food/foodStockManager.h"

namespace {

constexpr const char* kState = "charaState";
constexpr const char* kPlamId = "charaPlamId";
constexpr const char* kPlaceIndex = "charaPlaceIndex";
constexpr const char* kEatTime = "charaEatTime";
constexpr const char* kFoodID = "charaFoodID";
constexpr const char* kOrderedFoodID = "charaOrderedFoodID";
constexpr const char* kEatObj = "charaEatObj";
constexpr const char* kEatNum = "charaEatNum";
constexpr const char* kPayMoney = "charaPayMoney";
constexpr const char* kTotalFood = "charaTotalFood";
constexpr const char* kIsRequest = "isRequest";
constexpr const char* kIsCreateFoodRequest = "isCreateFoodRequest";
constexpr const char* kEatFinishTime = "eatFinishTime";
constexpr const char* kGaugeEatTime = "eatTime";
constexpr const char* kFoodPosition = foodRequestObj::kTablePointPrefix;

// The key of a customer's value, and of a slot's value (the slot number comes first).
std::string Key(const char* name, int i) { return name + std::to_string(i); }
std::string SlotKey(int j, const char* name, int i) {
  return std::to_string(j) + name + std::to_string(i);
}

// The most a visit can owe: each of its dishes at the dearest price of the menu.
int MostPay(const foodManager* foods) {
  if (!foods) return gameManager::MONEYMAX;
  long long dearest = 0;
  for (int id = 0; id < foodManager::FOODMAX; ++id)
    dearest = std::max<long long>(dearest, foods->GetRevenue(id));
  return static_cast<int>(
      std::min<long long>(baseCustomer::EATMAX * dearest, gameManager::MONEYMAX));
}

// Reads one saved visit and remembers the first key it could not use. What the visit is (its
// state, customer, place, dishes and their count) must be read as saved or the visit is
// dropped; amounts (money, seconds) are held to their range.
class VisitReader {
 public:
  explicit VisitReader(PreferenceStore& prefs) : prefs(prefs) {}
  int Int(const std::string& key, int low, int high) {
    if (!prefs.HasKey(key)) return Damaged(key, 0);
    int value = prefs.GetInt(key);
    return value < low || value > high ? Damaged(key + " = " + std::to_string(value), 0) : value;
  }
  int Amount(const std::string& key, int low, int high) {
    std::optional<int> value = StoredValue::GetInt(prefs, key, low, high);
    return value ? *value : Damaged(key, 0);
  }
  float Seconds(const std::string& key, float high) {
    std::optional<float> value = StoredValue::GetFloat(prefs, key, 0, high);
    return value ? *value : static_cast<float>(Damaged(key, 0));
  }
  bool Bool(const std::string& key) {
    std::optional<bool> value = StoredValue::GetBool(prefs, key);
    return value ? *value : Damaged(key, 0) != 0;
  }
  std::optional<baseCustomer::STATE> State(const std::string& key) {
    std::string name = prefs.GetString(key).value_or("");
    for (int s = 0; s <= static_cast<int>(baseCustomer::STATE::OUT); ++s)
      if (name == baseCustomer::StateName(static_cast<baseCustomer::STATE>(s)))
        return static_cast<baseCustomer::STATE>(s);
    Damaged(key, 0);
    return std::nullopt;
  }
  const std::string& damaged() const { return damaged_; }

 private:
  // `what`: the key, and the stored number when there was one.
  int Damaged(const std::string& what, int fallback) {
    if (damaged_.empty()) damaged_ = what;
    return fallback;
  }
  PreferenceStore& prefs;
  std::string damaged_;
};

}  // namespace

void baseCustomer::Save(int index) {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  const int i = index;
  prefs.SetString(Key(kState, i), StateName(state));
  prefs.SetInt(Key(kPlamId, i), param->ID);
  prefs.SetInt(Key(kPlaceIndex, i), placeIndex);
  for (int j = 0; j < EATMAX; ++j)
    prefs.SetFloat(SlotKey(j, kEatTime, i), eatTime[static_cast<size_t>(j)]);
  for (int j = 0; j < EATMAX; ++j)
    prefs.SetInt(SlotKey(j, kFoodID, i), foodID[static_cast<size_t>(j)]);
  for (int j = 0; j < EATMAX; ++j)
    prefs.SetInt(SlotKey(j, kOrderedFoodID, i), OrderedFoodID[static_cast<size_t>(j)]);
  for (int j = 0; j < EATMAX; ++j) {
    prefs.DeleteKey(SlotKey(j, kEatObj, i));
    if (eatObject[static_cast<size_t>(j)]) prefs.SetInt(SlotKey(j, kEatObj, i), j);
  }
  prefs.SetInt(Key(kEatNum, i), eatNum);
  prefs.SetInt(Key(kPayMoney, i), payMoney);
  prefs.SetInt(Key(kTotalFood, i), totalFood);
  StoredValue::SetBool(prefs, Key(kIsRequest, i), isRequest);
  prefs.SetInt(Key(kIsCreateFoodRequest, i), gameObject()->FindChild(kFoodRequestClone) ? 1 : 0);
  if (eatTimer* gauge = Gauge()) {
    prefs.SetFloat(Key(kEatFinishTime, i), gauge->GetEatFinishTime());
    prefs.SetFloat(Key(kGaugeEatTime, i), gauge->GetEatTime());
  }
}

void baseCustomer::Load(int index) {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  const int i = index;
  isRevival = true;
  VisitReader read(prefs);
  std::optional<STATE> saved = read.State(Key(kState, i));
  bool request = read.Bool(Key(kIsRequest, i));
  int id = read.Int(Key(kPlamId, i), 0, customerManager::customerMax - 1);
  int place = read.Int(Key(kPlaceIndex, i), -1, customerManager::placeMax - 1);
  std::array<float, EATMAX> times{};
  std::array<int, EATMAX> food{}, ordered{};
  for (int j = 0; j < EATMAX; ++j)
    times[static_cast<size_t>(j)] = read.Seconds(SlotKey(j, kEatTime, i), needEatTime);
  int num = read.Int(Key(kEatNum, i), 0, EATMAX);
  for (int j = 0; j < EATMAX; ++j)
    ordered[static_cast<size_t>(j)] =
        read.Int(SlotKey(j, kOrderedFoodID, i), -1, foodManager::FOODMAX - 1);
  for (int j = 0; j < EATMAX; ++j)
    food[static_cast<size_t>(j)] = read.Int(SlotKey(j, kFoodID, i), -1, foodManager::FOODMAX - 1);
  int money = read.Amount(Key(kPayMoney, i), 0, MostPay(scriptManager::Get<foodManager>(world())));
  int total = read.Int(Key(kTotalFood, i), 0, EATMAX);
  int createRequest = read.Int(Key(kIsCreateFoodRequest, i), 0, 1);

  engine::Log::Debug("CHAR: index " + std::to_string(i));
  engine::Log::Debug(std::string("CHAR: state ") + (saved ? StateName(*saved) : "?"));
  engine::Log::Debug(std::string("CHAR: isRequest ") + (request ? "True" : "False"));
  engine::Log::Debug("CHAR: param.ID " + std::to_string(id));
  engine::Log::Debug("CHAR: placeIndex " + std::to_string(place));
  for (float t : times) engine::Log::Debug("CHAR: eatTime " + std::to_string(t));
  engine::Log::Debug("CHAR: eatNum " + std::to_string(num));
  for (int o : ordered) engine::Log::Debug("CHAR: OrderedFoodID " + std::to_string(o));
  for (int f : food) engine::Log::Debug("CHAR: foodID " + std::to_string(f));
  engine::Log::Debug("CHAR: payMoney " + std::to_string(money));
  engine::Log::Debug("CHAR: totalFood " + std::to_string(total));
  engine::Log::Debug("CHAR: isCreateFoodRequest " + std::to_string(createRequest));

  // A damaged visit is dropped as a whole, before anything of it is shown or reserved.
  param->ID = read.damaged().empty() ? id : -1;
  if (!read.damaged().empty()) {
    engine::Log::Warning("客" + std::to_string(i) + "の記録が壊れているため、この客は戻しません(" +
                         read.damaged() + ")。");
    return Remove();
  }
  state = *saved;
  isRequest = request;
  placeIndex = place;
  // Already on the seat, so the bubbles rebuilt below stand over it and the first frame drawn
  // after the start shows the customer seated (its start sits it down properly).
  if (place >= 0) gameObject()->SetPosition(ObjectPosition(kGoal + std::to_string(place + 1)));
  eatTime = times;
  eatNum = num;
  OrderedFoodID = ordered;
  foodID = food;
  payMoney = money;
  totalFood = total;

  if (placeIndex == -1) state = STATE::OUT;
  if (isRequest && eatNum == EATMAX) isRequest = false;
  bool leaving = state == STATE::OUT ||
                 ((state == STATE::WALK || state == STATE::SITWAIT) && eatNum == EATMAX);
  if (leaving) return Remove();

  if (state == STATE::EAT) {
    foodManager* foods = scriptManager::Get<foodManager>(world());
    for (int j = 0; j < EATMAX; ++j) {
      if (foodID[static_cast<size_t>(j)] == -1 || !prefs.HasKey(SlotKey(j, kEatObj, i))) continue;
      std::string point =
          kFoodPosition + std::to_string(placeIndex + 1) + "_" + std::to_string(j + 1);
      engine::GameObject* dummy = world().Find(point);
      if (foods && dummy)
        foods->SetTableFood(dummy, foodID[static_cast<size_t>(j)], gameObject(), true, j);
      else
        engine::Log::Error(point + "が見つかりません。");
    }
  }
  if ((state == STATE::SITWAIT && isRequest) || state == STATE::EAT) {
    if (createRequest == 1)
      LoadCreateFoodRequest();
    else
      ForgetPendingOrder();
  } else if (state == STATE::PAY) {
    CreatePayRequest();
  } else if (state == STATE::STORY) {
    CreateStoryRequest();
  }
  // The gauge runs over the dishes' eating times, and is eaten no further than that.
  if (std::optional<float> finish =
          StoredValue::GetFloat(prefs, Key(kEatFinishTime, i), 0, EATMAX * needEatTime)) {
    loadEatFinishTime = *finish;
    loadEatTime =
        StoredValue::GetFloat(prefs, Key(kGaugeEatTime, i), 0, loadEatFinishTime).value_or(0);
    engine::Log::Debug("CHAR: loadEatFinishTime " + std::to_string(loadEatFinishTime));
    engine::Log::Debug("CHAR: loadEatTime " + std::to_string(loadEatTime));
  }
}

void baseCustomer::LoadCreateFoodRequest() {
  if (!isRequest) return;
  size_t k = static_cast<size_t>(eatNum == EATMAX ? EATMAX - 1 : eatNum);
  if (foodID[k] == -1) {
    isRequest = false;
    return;
  }
  CreateFoodRequest(static_cast<int>(k));
  if (foodStockManager* stock = scriptManager::Get<foodStockManager>(world()))
    stock->ReserveStock(foodID[k]);
}

// An order saved without its bubble is taken back, so that the customer orders afresh: left
// in the slot it would keep the customer from ever paying.
void baseCustomer::ForgetPendingOrder() {
  if (isRequest && eatNum < EATMAX && foodID[static_cast<size_t>(eatNum)] != -1) {
    int pending = foodID[static_cast<size_t>(eatNum)];
    foodID[static_cast<size_t>(eatNum)] = -1;
    auto last = std::find(OrderedFoodID.rbegin(), OrderedFoodID.rend(), pending);
    if (last != OrderedFoodID.rend()) *last = -1;
    totalFood = std::max(totalFood - 1, 0);
  }
  isRequest = false;
}
