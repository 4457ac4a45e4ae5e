/*
 * Turns announcements into on-screen copies of configured templates. Ids arrive through messages,
 * inspector commands or direct calls and join a queue, each queue with its own countdown; Update
 * runs the countdowns, takes the first id of a due queue and has a banner created, placed and told
 * its id. Floating messages skip the queues and go straight to CreateMessage, which both paths
 * share. The event queue's two lists must grow and shrink together, since their entries are
 * matched by position alone.
 */
#include "guidance/infomationManager.h"

#include <nlohmann/json.hpp>

#include "core/ClassWide.h"
#include "core/gameManager.h"
#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "guidance/IntCommand.h"
#include "guidance/infomation.h"

namespace {

constexpr const char* kCanvas = gameManager::kCanvas;

// Appends to a queue; a queue that was empty waits 1 s before its first banner, one that
// already waits keeps its countdown.
void Enqueue(std::vector<int>& list, float& countdown, int id) {
  // The test has to come before push_back; after it the list is never empty, and a first entry
  // would inherit whatever the countdown was left at.
  if (list.empty()) countdown = infomationManager::kFirstWait;
  list.push_back(id);
}

// Counts a queue down by one frame; true when its first entry is due now.
bool Due(float& countdown, float deltaTime) {
  // The caller must reset a countdown that came due, or it stays below zero and the next entry
  // follows one frame later. Zero itself is not due: 1 s at 0.25 s a frame gives 0.75, 0.5, 0.25,
  // 0, so the banner comes on the fifth frame.
  countdown -= deltaTime;
  return countdown < 0;
}

// Needs a non-empty list, as front() is undefined otherwise. The rest move up, so arrival order is
// kept.
int TakeFirst(std::vector<int>& list) {
  int first = list.front();
  list.erase(list.begin());
  return first;
}

}  // namespace

void infomationManager::Configure(engine::Config& config, engine::SceneLinks& links) {
  auto link = [&](const char* field, engine::Ref<engine::GameObject>& out) {
    engine::LinkRequired(config, links, field, out, "the notice board needs this template");
  };
  link("levelUpWindow", levelUpWindow);
  link("addFoodWindow", addFoodWindow);
  link("addEventWindow", addEventWindow);
  link("NewCutomerWindow", NewCutomerWindow);
  link("noMoneyInfo", noMoneyInfo);
  link("noLifeInfo", noLifeInfo);
  link("noSpaceInfo", noSpaceInfo);
  link("errorInfo", errorInfo);
  config.Read("waitTimeStart", waitTimeStart);
}

// The countdowns need no reset here, because an entry joining an empty queue sets its own.
void infomationManager::Awake() {
  levelUpList.clear();
  addFoodList.clear();
  addEventList.clear();
  addEventID.clear();
  newCutomerList.clear();
  RegisterInspection();
}

// Story events have no message here: OnInt passes one number and EntryEventInfo needs two.
void infomationManager::RegisterMessages(engine::MessageTable& table) {
  table.OnInt(kEntryLevelUpInfo, [this](int id) { EntryLevelUpInfo(id); });
  table.OnInt(kEntryAddFoodInfo, [this](int id) { EntryAddFoodInfo(id); });
  table.OnInt(kEntryNewCutomerInfo, [this](int id) { EntryNewCutomerInfo(id); });
  table.On(kCreateNoSpaceInfo, [this] { CreateNoSpaceInfo(); });
  table.On(kCreateNoMoneyInfo, [this] { CreateNoMoneyInfo(); });
  table.On(kCreateNoLifeInfo, [this] { CreateNoLifeInfo(); });
  table.OnString(kCreateErrorInfo, [this](const std::string& msg) { CreateErrorInfo(msg); });
}

void infomationManager::Update() {
  // Returning before any Due call freezes the countdowns, which resume where they stood once no
  // window is open.
  if (classWide(world()).gameManager.windowOpen > 0) return;
  // A lower queue counts down only while every queue above it is empty, so banners come by
  // kind: dish levels, new dishes, story events, new customers.
  float dt = world().time().deltaTime;
  if (!levelUpList.empty() && Due(levelInfoWaitTime, dt)) {
    AddLevelUpInfo(TakeFirst(levelUpList));
    // This wait separates entries already queued; if the list is now empty, the next Enqueue
    // replaces it with kFirstWait.
    levelInfoWaitTime = waitTimeStart;
  }
  // The block above may just have emptied levelUpList, so this countdown can start in the very
  // frame the last level-up banner is shown. A level-up arriving midway pauses the count without
  // resetting it.
  if (!addFoodList.empty() && levelUpList.empty() && Due(foodInfoWaitTime, dt)) {
    AddFoodInfo(TakeFirst(addFoodList));
    foodInfoWaitTime = waitTimeStart;
  }
  if (!addEventList.empty() && levelUpList.empty() && addFoodList.empty() &&
      Due(eventInfoWaitTime, dt)) {
    // Both lists give up their first element together; taking one alone would pair later customers
    // with the wrong event.
    int customerID = TakeFirst(addEventList);
    AddEventInfo(customerID, TakeFirst(addEventID));
    eventInfoWaitTime = waitTimeStart;
  }
  if (!newCutomerList.empty() && levelUpList.empty() && addFoodList.empty() &&
      addEventList.empty() && Due(newCutomerInfoWaitTime, dt)) {
    NewCustomerInfo(TakeFirst(newCutomerList));
    newCutomerInfoWaitTime = waitTimeStart;
  }
}

void infomationManager::EntryLevelUpInfo(int foodID) {
  Enqueue(levelUpList, levelInfoWaitTime, foodID);
}

void infomationManager::EntryAddFoodInfo(int foodID) {
  Enqueue(addFoodList, foodInfoWaitTime, foodID);
}

// Only addEventList is tested for emptiness, so it stands for both lists.
void infomationManager::EntryEventInfo(int customerID, int eventIndex) {
  Enqueue(addEventList, eventInfoWaitTime, customerID);
  addEventID.push_back(eventIndex);
}

void infomationManager::EntryNewCutomerInfo(int customerID) {
  Enqueue(newCutomerList, newCutomerInfoWaitTime, customerID);
}

// Returns null when CreateMessage does, so callers test before sending content. The position
// replaces the template's own.
engine::GameObject* infomationManager::CreateBanner(const engine::Ref<engine::GameObject>& banner,
                                                    float y) {
  engine::GameObject* created = CreateMessage(banner);
  if (created) created->localPosition = {startX, y, 0};
  return created;
}

// A template that is not linked is logged and gives null, so it costs its own notices and leaves
// the others working.
engine::GameObject* infomationManager::CreateMessage(
    const engine::Ref<engine::GameObject>& message) {
  if (!message) {
    engine::Log::Error("infomationManager: a notice template is missing");
    return nullptr;
  }
  return world().Instantiate(message.get(), world().Find(kCanvas));
}

// The entry has already left its queue, so when no banner can be created it is dropped, not
// retried.
void infomationManager::AddLevelUpInfo(int foodID) {
  if (engine::GameObject* banner = CreateBanner(levelUpWindow, kLevelUpY))
    banner->SendMessage(kSetInfo, foodID);
}

void infomationManager::AddFoodInfo(int foodID) {
  if (engine::GameObject* banner = CreateBanner(addFoodWindow, kAddFoodY))
    banner->SendMessage(kSetInfo, foodID);
}

void infomationManager::AddEventInfo(int customerID, int eventID) {
  engine::GameObject* banner = CreateBanner(addEventWindow, kEventY);
  if (!banner) return;
  if (auto* info = banner->GetComponent<EventNoticeContent>()) info->SetInfo(customerID, eventID);
}

void infomationManager::NewCustomerInfo(int customerID) {
  if (engine::GameObject* banner = CreateBanner(NewCutomerWindow, kNewCustomerY))
    banner->SendMessage(kSetInfo, customerID);
}

void infomationManager::CreateNoSpaceInfo() { CreateMessage(noSpaceInfo); }

void infomationManager::CreateNoMoneyInfo() { CreateMessage(noMoneyInfo); }

void infomationManager::CreateNoLifeInfo() { CreateMessage(noLifeInfo); }

// The text is set right after copying. A copy without the component is still created, and the
// error is logged.
void infomationManager::CreateErrorInfo(const std::string& msg) {
  engine::GameObject* message = CreateMessage(errorInfo);
  if (!message) return;
  if (auto* floating = message->GetComponent<infomation>())
    floating->SetText(msg);
  else
    engine::Log::Error("infomationManager: the error message template has no infomation component");
}

void infomationManager::RegisterInspection() {
  engine::Inspector& inspector = world().inspector();
  // The lambda reads the lists when it runs, so the counts are current.
  inspector.AddSnapshot("notices", this, [this] {
    return nlohmann::json{{"levelUp", levelUpList.size()},
                          {"addFood", addFoodList.size()},
                          {"event", addEventList.size()},
                          {"newCustomer", newCutomerList.size()}};
  });
  // The commands use the same Entry and Create methods as the messages, so a queued banner waits
  // its turn as in play.
  const std::string self = kObjectName;
  AddIntCommand(inspector, this, self + ".EntryLevelUpInfo", self + ".EntryLevelUpInfo FOOD", 1,
                [this](const auto& n) { EntryLevelUpInfo(n[0]); });
  AddIntCommand(inspector, this, self + ".EntryAddFoodInfo", self + ".EntryAddFoodInfo FOOD", 1,
                [this](const auto& n) { EntryAddFoodInfo(n[0]); });
  AddIntCommand(inspector, this, self + ".EntryEventInfo", self + ".EntryEventInfo CUSTOMER EVENT",
                2, [this](const auto& n) { EntryEventInfo(n[0], n[1]); });
  AddIntCommand(inspector, this, self + ".EntryNewCutomerInfo",
                self + ".EntryNewCutomerInfo CUSTOMER", 1,
                [this](const auto& n) { EntryNewCutomerInfo(n[0]); });
  AddIntCommand(inspector, this, self + ".CreateNoSpaceInfo", self + ".CreateNoSpaceInfo", 0,
                [this](const auto&) { CreateNoSpaceInfo(); });
  AddIntCommand(inspector, this, self + ".CreateNoMoneyInfo", self + ".CreateNoMoneyInfo", 0,
                [this](const auto&) { CreateNoMoneyInfo(); });
  AddIntCommand(inspector, this, self + ".CreateNoLifeInfo", self + ".CreateNoLifeInfo", 0,
                [this](const auto&) { CreateNoLifeInfo(); });
  inspector.AddCommand(self + ".CreateErrorInfo", this, self + ".CreateErrorInfo TEXT",
                       [this](const std::vector<std::string>& a) -> std::string {
                         if (a.size() != 1) return "wants the text (in quotes when it has blanks)";
                         CreateErrorInfo(a[0]);
                         return "";
                       });
}
