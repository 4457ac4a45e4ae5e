#pragma once

// What the game controller calls on managers above the core: their objects' names, the
// messages of its fixed load and save orders and of its other calls, and the answers it needs
// back (interfaces those managers implement). Each manager takes its object name from here.
namespace controllerCalls {

constexpr const char* kEventDataManager = "eventDataManager";
constexpr const char* kFoodManager = "foodManager";
constexpr const char* kBuildManager = "buildManager";
constexpr const char* kCustomerManager = "customerManager";
constexpr const char* kFoodStockManager = "foodStockManager";
constexpr const char* kCookPointManager = "cookPointManager";
constexpr const char* kShopLvManager = "shopLvManager";
constexpr const char* kSoundManager = "SoundManager";
constexpr const char* kWelcomeBack = "welcomeBack";  // the card of what the time away brought
constexpr const char* kFeverTimer = "fever(Clone)";  // the running fever timer

// Messages (no argument unless said).
constexpr const char* kLoad = "Load";
constexpr const char* kSave = "Save";
constexpr const char* kRestoreCustomers = "RestoreCustomers";  // the saved guests take their places
constexpr const char* kSaveCustomers = "SaveCustomers";  // each guest in the diner saves itself
constexpr const char* kCreateBackGroundCustomer = "CreateBackGroundCustomer";  // int: how many
constexpr const char* kCalcNextSpanTime = "CalcNextSpanTime";
constexpr const char* kFullRecover = "FullRecover";
constexpr const char* kUpdateXP = "UpdateXP";        // the shop level counts the lifetime earnings
constexpr const char* kSetCanGetXP = "SetCanGetXP";  // int 0/1, to a coin
constexpr const char* kAwayBegin = "AwayBegin";      // int: minutes away, before they are credited

}  // namespace controllerCalls

// The free places of the diner (customerManager implements it).
class EmptyPlaces {
 public:
  static constexpr const char* kObjectName = controllerCalls::kCustomerManager;
  virtual int GetEmptyPlace() const = 0;

 protected:
  ~EmptyPlaces() = default;
};

// The shop level (shopLvManager implements it).
class ShopLevel {
 public:
  static constexpr const char* kObjectName = controllerCalls::kShopLvManager;
  virtual int GetLv() const = 0;

 protected:
  ~ShopLevel() = default;
};

// The reminder the controller schedules when the app leaves (localNotification implements it).
class LocalReminder {
 public:
  static constexpr const char* kObjectName = "localNotification";
  virtual void addLocalNotification(int tag, int seconds) = 0;
  virtual void CancelLocalNotification() = 0;
  virtual void SetNotifitationMode(bool mode) = 0;

 protected:
  ~LocalReminder() = default;
};

// The reward of a rewarded video watched to the end, which the controller takes each frame
// (AdNetMediationController implements it).
class VideoReward {
 public:
  static constexpr const char* kObjectName = "AdNetMediationController";
  // Whether a reward waits; taking it clears it.
  virtual bool TakeReward() = 0;

 protected:
  ~VideoReward() = default;
};
