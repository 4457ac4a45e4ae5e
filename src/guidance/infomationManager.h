#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The content of a story's notice banner (story's eventInfomation): the customer and the story
// it announces, two numbers, so it is set through this interface rather than a message.
class EventNoticeContent {
 public:
  virtual void SetInfo(int charID, int eventID) = 0;

 protected:
  ~EventNoticeContent() = default;
};

// The notice board: announcement banners (a dish levelled up, a new dish, a story event, a new
// customer) wait in four queues and come one at a time, ordered by kind; short floating
// messages (no room, no money, no cook points, any text) appear at once.
class infomationManager : public engine::Behaviour<infomationManager> {
 public:
  static constexpr const char* kObjectName = "infomationManager";
  // Messages other objects send to "infomationManager".
  static constexpr const char* kEntryLevelUpInfo = "EntryLevelUpInfo";        // int: dish
  static constexpr const char* kEntryAddFoodInfo = "EntryAddFoodInfo";        // int: dish
  static constexpr const char* kEntryNewCutomerInfo = "EntryNewCutomerInfo";  // int: customer
  static constexpr const char* kCreateNoSpaceInfo = "CreateNoSpaceInfo";
  static constexpr const char* kCreateNoMoneyInfo = "CreateNoMoneyInfo";
  static constexpr const char* kCreateNoLifeInfo = "CreateNoLifeInfo";
  static constexpr const char* kCreateErrorInfo = "CreateErrorInfo";  // text: the message
  // The message a banner's content answers with the dish or customer it shows.
  static constexpr const char* kSetInfo = "SetInfo";

  static constexpr float startX = 590;  // x of every banner's start position
  static constexpr float startY = 205;  // not used
  // Start heights of the banners, local to "Canvas".
  static constexpr float kLevelUpY = 306;
  static constexpr float kAddFoodY = 90;
  static constexpr float kEventY = -127;
  static constexpr float kNewCustomerY = -127;
  // Countdown of a queue that was empty when an entry arrived.
  static constexpr float kFirstWait = 1;

  // Configured templates.
  // Banner templates; their copies' names are infoBoardMove's (kLevelUpClone and so on).
  engine::Ref<engine::GameObject> levelUpWindow;
  engine::Ref<engine::GameObject> addFoodWindow;
  engine::Ref<engine::GameObject> addEventWindow;
  engine::Ref<engine::GameObject> NewCutomerWindow;
  engine::Ref<engine::GameObject> noMoneyInfo, noLifeInfo, noSpaceInfo;
  engine::Ref<engine::GameObject> errorInfo;

  // The queues; the event queue is two parallel lists (customer, event index).
  std::vector<int> levelUpList;
  std::vector<int> addFoodList;
  std::vector<int> addEventList, addEventID;
  std::vector<int> newCutomerList;
  float levelInfoWaitTime = 0, foodInfoWaitTime = 0, eventInfoWaitTime = 0,
        newCutomerInfoWaitTime = 0;
  float waitTimeStart = 2.5f;  // countdown after a banner of that queue was shown

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  // Shows the next banner that is due; everything waits while a window is open.
  void Update() override;

  // Queue a banner.
  void EntryLevelUpInfo(int foodID);
  void EntryAddFoodInfo(int foodID);
  void EntryEventInfo(int customerID, int eventIndex);
  void EntryNewCutomerInfo(int customerID);

  // Create a banner now.
  void AddLevelUpInfo(int foodID);
  void AddFoodInfo(int foodID);
  void AddEventInfo(int customerID, int eventID);
  void NewCustomerInfo(int customerID);

  // Floating messages, shown at once; any number may be on screen together.
  void CreateNoSpaceInfo();
  void CreateNoMoneyInfo();
  void CreateNoLifeInfo();
  void CreateErrorInfo(const std::string& msg);

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  engine::GameObject* CreateBanner(const engine::Ref<engine::GameObject>& banner, float y);
  engine::GameObject* CreateMessage(const engine::Ref<engine::GameObject>& message);
  void RegisterInspection();
};
