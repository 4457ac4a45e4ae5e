#include "app/AutoPlayer.h"

#include "core/ClassWide.h"
#include "customers/baseCustomer.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "food/cookWindow.h"

namespace {

// What the player looks for on the screen, by object name.
constexpr const char* kConversation = "EventManager(Clone)";
constexpr const char* kConversationTap = "eventBG";
constexpr const char* kClosingButtons[] = {"finishButton(Clone)", "tanzakuButton(Clone)", "endingButton(Clone)"};
constexpr const char* kStoryBubble = "TalkHukidashi(Clone)";
constexpr const char* kPayBubble = "payHukidashi(Clone)";
constexpr const char* kOrderIcon = "foodRequestIcon(Clone)";
constexpr const char* kCoin = "coinObj(Clone)";
constexpr const char* kMenuFood = "menuFood";
constexpr const char* kDishList = "foodList(Clone)";
constexpr const char* kDishCookButton = "foodNodeCook";
constexpr const char* kCookWindow = "cookWindow(Clone)";
constexpr const char* kCookWindowButton = "cookWindowCook";
// The first rows of the list are on screen without scrolling.
constexpr int kVisibleRows = 3;
constexpr int kStockSlots = 2;

}  // namespace

void AutoPlayer::Move(engine::World& world, const Hands& hands) {
  ++tally_.moves;
  if (InConversation(world, hands)) return;
  if (Cook(world, hands)) return;
  if (classWide(world).gameManager.windowOpen > 0) {
    hands.back();
    return;
  }
  if (TapFirst(world, kStoryBubble, hands)) {
    ++tally_.stories;
    return;
  }
  if (engine::GameObject* bubble = FirstActive(world, kPayBubble)) {
    if (auto* customer = bubble->parent() ? bubble->parent()->GetComponent<baseCustomer>() : nullptr)
      tally_.coins += customer->payMoney / 25;
    hands.tap(CentreOf(bubble));
    ++tally_.paid;
    return;
  }
  if (TapFirst(world, kOrderIcon, hands)) {
    ++tally_.served;
    return;
  }
  TapFirst(world, kCoin, hands);
}

bool AutoPlayer::InConversation(engine::World& world, const Hands& hands) {
  if (!FirstActive(world, kConversation)) return false;
  for (const char* button : kClosingButtons)
    if (TapFirst(world, button, hands)) return true;
  TapFirst(world, kConversationTap, hands);
  return true;
}

// Cooking goes through the screens a player uses: the FOOD icon, a row's cook button, and the
// cook window's button. A refusal (too little money or too few cook points) leaves the list
// open, which the next move closes with the back key.
bool AutoPlayer::Cook(engine::World& world, const Hands& hands) {
  if (FirstActive(world, kCookWindow)) {
    OrderBatch(world, hands);
    return true;
  }
  if (FirstActive(world, kDishList)) {
    if (classWide(world).gameManager.windowOpen > 1) return false;  // a notice or another window on top
    int rows = 0;
    while (rows < kVisibleRows && FirstActive(world, kDishCookButton, rows + 1)) ++rows;
    if (rows == 0) return false;
    int pick = world.random().Range(1, rows + 1);
    hands.tap(CentreOf(FirstActive(world, kDishCookButton, pick)));
    return true;
  }
  nlohmann::json snapshot = hands.look();
  bool idle = snapshot["cooking"].is_null();
  bool room = snapshot["stock"].size() < kStockSlots;
  if (classWide(world).gameManager.windowOpen == 0 && idle && room && FirstActive(world, kMenuFood)) {
    hands.tap(CentreOf(FirstActive(world, kMenuFood)));
    return true;
  }
  return false;
}

// A batch that went through joined the queue (its first batch, 15 s or more long, cannot also
// have finished during the tap); its price is the catalogue's, not what the money display did.
// A refused batch leaves the window open: the back key closes it.
void AutoPlayer::OrderBatch(engine::World& world, const Hands& hands) {
  auto queue = [](const nlohmann::json& snapshot) {
    const nlohmann::json& cooking = snapshot["cooking"];
    return cooking.is_object() ? cooking["queue"] : nlohmann::json::array();
  };
  int dish = FirstActive(world, kCookWindow)->GetComponent<cookWindow>()->GetFoodID();
  nlohmann::json before = queue(hands.look());
  hands.tap(CentreOf(FirstActive(world, kCookWindowButton)));
  nlohmann::json after = hands.look();
  if (queue(after).size() == before.size() + 1 && dish >= 0) {
    ++tally_.batches;
    tally_.spent += after["foods"][static_cast<size_t>(dish)]["cost"].get<int>();
  } else if (FirstActive(world, kCookWindow)) {
    hands.back();
  }
}

bool AutoPlayer::TapFirst(engine::World& world, const char* name, const Hands& hands) {
  engine::GameObject* target = FirstActive(world, name);
  if (!target) return false;
  hands.tap(CentreOf(target));
  return true;
}

engine::GameObject* AutoPlayer::FirstActive(engine::World& world, const std::string& name, int nth) {
  engine::GameObject* found = nullptr;
  int seen = 0;
  world.VisitActive([&](engine::GameObject* o) {
    if (o->name() == name && ++seen == nth) found = o;
    return found == nullptr;
  });
  return found;
}

engine::Vec2 AutoPlayer::CentreOf(const engine::GameObject* object) {
  if (!object) return {};
  return object->size.x > 0 || object->size.y > 0 ? object->WorldRect().Center() : object->position().xy();
}

nlohmann::json AutoPlayer::TallyJson() const {
  return {{"moves", tally_.moves}, {"served", tally_.served}, {"paid", tally_.paid}, {"stories", tally_.stories},
          {"coins", tally_.coins}, {"batches", tally_.batches}, {"spent", tally_.spent}};
}
