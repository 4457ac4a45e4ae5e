// The roster's saved progress: satisfaction and flags per customer, the places and the count,
// and the guests who were in the diner.
#include "customers/customerManager.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/PreferenceStore.h"
#include "core/StoredValue.h"
#include "customers/baseCustomer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace {

constexpr const char* kSatisfaction = "satisfaction";
constexpr const char* kIsNew = "paramListIsNew";
constexpr const char* kIsNewComer = "paramListIsNewComer";
constexpr const char* kIsClear = "paramListIsClear";
constexpr const char* kIsOpen = "paramListIsOpen";
constexpr const char* kCanEntry = "paramListCanEntry";
constexpr const char* kIsInShop = "paramListIsInShop";
constexpr const char* kIsUsedPlace = "isUsedPlace";
constexpr const char* kEnablePlace = "enablePlace";
constexpr const char* kCustomerNow = "customerNow";
constexpr const char* kIsFirstCostomer = "isFirstCostomer";

// Reads what the save holds and notes every key it could not use, so one damaged value
// keeps the rest of the roster.
class Reader {
 public:
  explicit Reader(PreferenceStore& prefs) : prefs(prefs) {}
  void Bool(const std::string& key, bool& out) {
    if (std::optional<bool> value = StoredValue::GetBool(prefs, key))
      out = *value;
    else
      damaged.push_back(key);
  }
  // A number held to its range.
  void Int(const std::string& key, int low, int high, int& out) {
    if (std::optional<int> value = StoredValue::GetInt(prefs, key, low, high))
      out = *value;
    else
      damaged.push_back(key);
  }
  // An identifier: one outside its range names nobody, so it is damage rather than the nearest.
  void Id(const std::string& key, int low, int high, int& out) {
    if (!prefs.HasKey(key)) return damaged.push_back(key);
    int value = prefs.GetInt(key);
    if (value < low || value > high) return damaged.push_back(key);
    out = value;
  }
  std::vector<std::string> damaged;

 private:
  PreferenceStore& prefs;
};

}  // namespace

void customerManager::Save() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  // With a broken sheet the roster is empty: writing it would overwrite the player's progress.
  if (!loaded_) {
    engine::Log::Warning("客の名簿が読めていないため、客の記録は保存しません。");
    return;
  }
  for (int k = 0; k < customerMax; ++k) {
    const PARAM& p = paramList[static_cast<size_t>(k)];
    std::string n = std::to_string(k);
    prefs.SetInt(kSatisfaction + n, p.satisfaction);
    StoredValue::SetBool(prefs, kIsNew + n, p.isNew);
    StoredValue::SetBool(prefs, kIsNewComer + n, p.isNewComer);
    StoredValue::SetBool(prefs, kIsClear + n, p.isClear);
    StoredValue::SetBool(prefs, kIsOpen + n, p.isOpen);
    StoredValue::SetBool(prefs, kCanEntry + n, p.canEntry);
    StoredValue::SetBool(prefs, kIsInShop + n, p.isInShop);
  }
  for (int i = 0; i < placeMax; ++i) {
    std::string n = std::to_string(i);
    prefs.SetInt(kIsUsedPlace + n, isUsedPlace[static_cast<size_t>(i)]);
    StoredValue::SetBool(prefs, kEnablePlace + n, enablePlace[static_cast<size_t>(i)]);
  }
  prefs.SetInt(kCustomerNow, customerNow);
  StoredValue::SetBool(prefs, kIsFirstCostomer, isFirstCostomer);
}

void customerManager::Load() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  if (!loaded_) return;
  paramList = sheetParam_;
  for (PARAM& p : paramList) {
    p.isNew = false;
    p.isNewComer = true;
    p.isClear = false;
    p.canEntry = true;
    p.isOpen = false;
    p.isInShop = false;
    p.satisfaction = 0;
  }
  mainEventParam = sheetMainEvent_;
  ClearPlace();
  enablePlace = initialPlace_;
  if (!prefs.HasKey(kSatisfaction + std::string("0"))) return;
  Reader read(prefs);
  // A count that does not fit the places is discarded by the restore; any int is kept here.
  read.Int(kCustomerNow, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
           customerNow);
  for (int k = 0; k < customerMax; ++k) {
    PARAM& p = paramList[static_cast<size_t>(k)];
    std::string n = std::to_string(k);
    read.Int(kSatisfaction + n, 0, SATISMAX, p.satisfaction);
    read.Bool(kIsNew + n, p.isNew);
    read.Bool(kIsNewComer + n, p.isNewComer);
    read.Bool(kIsClear + n, p.isClear);
    read.Bool(kIsOpen + n, p.isOpen);
    read.Bool(kIsInShop + n, p.isInShop);
  }
  for (int i = 0; i < placeMax; ++i) {
    std::string n = std::to_string(i);
    read.Id(kIsUsedPlace + n, -1, customerMax - 1, isUsedPlace[static_cast<size_t>(i)]);
    // A place once built stays built: a damaged or false value never takes back a configured one.
    bool enabled = false;
    read.Bool(kEnablePlace + n, enabled);
    enablePlace[static_cast<size_t>(i)] = enabled || initialPlace_[static_cast<size_t>(i)];
  }
  read.Bool(kIsFirstCostomer, isFirstCostomer);
  if (!read.damaged.empty())
    engine::Log::Warning("客の記録の一部が読めませんでした（" +
                         std::to_string(read.damaged.size()) + "件、最初は " +
                         read.damaged.front() + "）。読めた記録から続けます。");
}

void customerManager::RestoreCustomers() {
  int saved = GetCustomerNow();
  int places = GetPlaceNum();
  if (saved < 0 || saved > places) {
    engine::Log::Warning("saved customer count " + std::to_string(saved) + " does not fit " +
                         std::to_string(places) + " places: nobody is restored");
    SetCustomerNow(0);
  } else {
    for (int i = 0; i < saved; ++i) CreateCustomer(i);
  }
  // The places are rebuilt from the customers that are staying, not from the saved table.
  ClearPlace();
  for (auto& entry : paramList) entry.isInShop = false;
  for (engine::GameObject* object : world().FindGameObjectsWithTag(kCustomerTag)) {
    auto* customer = object->GetComponent<baseCustomer>();
    if (!customer || object->destroyed() || customer->GetState() == baseCustomer::STATE::OUT)
      continue;
    ForceUsePlace(customer->placeIndex, customer->param->ID);
    paramList[static_cast<size_t>(customer->param->ID)].isInShop = true;
  }
}

void customerManager::SaveCustomers() {
  int i = 0;
  for (engine::GameObject* object : world().FindGameObjectsWithTag(kCustomerTag))
    if (auto* customer = object->GetComponent<baseCustomer>(); customer && !customer->removed())
      customer->Save(i++);
}
