#include "app/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "app/PlayLedger.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "customers/baseCustomer.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "food/cookWindow.h"
#include "food/foodManager.h"
#include "food/foodNode.h"
#include "food/foodStock.h"
#include "food/foodStockManager.h"
#include "food/foodTimer.h"
#include "presentation/BackKey.h"
#include "presentation/baseWindowClose.h"

namespace {

constexpr int kFramesPerMove = 15;   // half a second between moves
constexpr double kCoinsLand = 12;    // coins land within 10 s of a payment
constexpr int kRefusedFrames = 150;  // a bubble the game refused is left alone for 5 s
constexpr int kListMoves = 8;    // moves spent looking for one dish in the list before giving up
constexpr int kVisibleRows = 3;  // the rows of the dish list on screen without scrolling
constexpr int kCoinValue = 25;

// Screens with one answer: the screen and the button (or the screen itself) that answers it.
constexpr const char* kQuitPanel = BackKey::kPanelName;
constexpr const char* kReviewPrompt = "ReviewWindow(Clone)";
constexpr const char* kCompletionMark = "foodComp(Clone)";
struct Prompt {
  const char* screen;
  const char* answer;
};
constexpr Prompt kPrompts[] = {
    {kQuitPanel, "quitReturnButton"},      // back to the diner
    {kReviewPrompt, "reviewLaterButton"},  // later
    {kCompletionMark, kCompletionMark},    // tapped away
};
constexpr const char* kFirstRunHelp = "HelpManager";
constexpr const char* kHelp = "HelpManager(Clone)";

constexpr const char* kConversation = "EventManager(Clone)";
constexpr const char* kConversationTap = "eventBG";
constexpr const char* kFinishButton = "finishButton(Clone)";
constexpr const char* kWishButton = "tanzakuButton(Clone)";
constexpr const char* kEndingButton = "endingButton(Clone)";

constexpr const char* kStoryBubble = "TalkHukidashi(Clone)";
constexpr const char* kPayBubble = "payHukidashi(Clone)";
constexpr const char* kOrderIcon = "foodRequestIcon(Clone)";

constexpr const char* kMenuFood = "menuFood";
constexpr const char* kDishList = "foodList(Clone)";
constexpr const char* kListClose = "foodListClose";
constexpr const char* kDishCookButton = "foodNodeCook";
constexpr const char* kCookWindow = cookWindow::kCopyName;
constexpr const char* kCookWindowButton = "cookWindowCook";
constexpr const char* kCookWindowClose = "cookWindowClose";

// A dish's batches in experience: what it gained so far and what its queued batches will give.
// A batch the game took shows here whether it still waits at the stove or is done already.
// (At the top level the experience stops at XPMAX: there a batch of the same dish finishing
// during the tap would hide the one ordered.)
int BatchUnits(engine::World& world, int dish) {
  foodManager* foods = scriptManager::foodManagerScript(world);
  if (!foods) return 0;
  int units = foods->GetXP(dish);
  for (int level = 1; level < foods->GetLevel(dish); ++level)
    units += foods->levelUpValue[static_cast<size_t>(level)];
  engine::GameObject* queueObject = world.Find(foodTimer::kObjectName);
  if (auto* queue = queueObject ? queueObject->GetComponent<foodTimer>() : nullptr)
    for (size_t i = 0; i < queue->stack.size(); ++i)
      if (queue->stack[i] == dish)
        units += gameManager::XpRate * (queue->isDoubleXPList[i] ? 2 : 1);
  return units;
}

// Every name the player looks for.
constexpr const char* kSeen[] = {
    kQuitPanel,       kReviewPrompt, kCompletionMark, kFirstRunHelp, kHelp,          kConversation,
    kConversationTap, kFinishButton, kWishButton,     kEndingButton, kStoryBubble,   kPayBubble,
    kOrderIcon,       kMenuFood,     kDishList,       kCookWindow,   kDishCookButton};

}  // namespace

// One look at the screen: the active objects of the names the player knows, in scene order.
class AutoPlayer::Look {
 public:
  explicit Look(engine::World& world) {
    for (const char* name : kSeen) seen_[name];
    world.VisitActive([this](engine::GameObject* o) {
      if (auto it = seen_.find(o->name()); it != seen_.end()) it->second.push_back(o);
      return true;
    });
  }
  const std::vector<engine::GameObject*>& All(std::string_view name) const {
    return seen_.at(name);
  }
  engine::GameObject* First(std::string_view name) const {
    const auto& all = All(name);
    return all.empty() ? nullptr : all.front();
  }

 private:
  std::unordered_map<std::string_view, std::vector<engine::GameObject*>> seen_;
};

std::optional<std::string> AutoPlayer::Play(engine::World& world, double seconds,
                                            const Hands& hands) {
  hands_ = &hands;
  stopped_ = false;
  windingUp_ = false;
  nextMove_ = 0;  // frames count from each start of the app
  PlayLedger ledger(world);
  const Tally start = tally_;
  // Time as the wall clock tells it, which goes on even when no frame runs (in the background).
  auto playFor = [&](double seconds) -> std::optional<std::string> {
    engine::Ticks end = world.clock().Now() +
                        static_cast<engine::Ticks>(std::llround(seconds * engine::kTicksPerSecond));
    while (world.clock().Now() < end) {
      int64_t frame = world.time().frameCount;
      if (frame >= nextMove_ && Move(world)) nextMove_ = frame + kFramesPerMove;
      if (stopped_) return std::nullopt;
      if (!windingUp_)
        if (auto stall = ledger.Watch(world, tally_.coins - start.coins)) return stall;
      if (!hands.wait()) {
        stopped_ = true;
        return std::nullopt;
      }
    }
    return std::nullopt;
  };
  if (auto stall = playFor(seconds); stall || stopped_) return stall;
  // Then, while the last coins land, it only clears the screen.
  windingUp_ = true;
  playFor(kCoinsLand);
  if (stopped_) return std::nullopt;
  return ledger.Close(world, tally_.coins - start.coins, tally_.spent - start.spent);
}

bool AutoPlayer::Move(engine::World& world) {
  Look look(world);
  if (AnswerPrompt(world, look) || InConversation(world, look) || TurnHelpPage(look) ||
      InDishWindows(world, look) || CloseStrayWindow(world))
    return true;
  if (windingUp_) return false;
  return Serve(world, look) || CollectPayment(world, look) || StartStory(world, look) ||
         StartCooking(world, look);
}

// A prompt stands in front of everything: nothing else is tapped while it shows.
bool AutoPlayer::AnswerPrompt(engine::World& world, const Look& look) {
  for (const Prompt& prompt : kPrompts) {
    engine::GameObject* screen = look.First(prompt.screen);
    if (!screen) continue;
    engine::GameObject* answer =
        screen->name() == prompt.answer ? screen : screen->FindDescendant(prompt.answer);
    Tap(world, answer ? answer : screen);
    return true;
  }
  return false;
}

bool AutoPlayer::InConversation(engine::World& world, const Look& look) {
  if (!look.First(kConversation)) return false;
  for (const char* button : {kFinishButton, kWishButton, kEndingButton})
    if (Tap(world, Reachable(world, look, button))) return true;
  // Its tap area finishes a line or asks for the next, wherever the lines are drawn over it.
  if (engine::GameObject* area = look.First(kConversationTap)) TapAt(CentreOf(area));
  return true;
}

// A tap anywhere turns a page; the page after the last closes the help.
bool AutoPlayer::TurnHelpPage(const Look& look) {
  for (const char* help : {kFirstRunHelp, kHelp})
    if (look.First(help)) {
      TapAt({0, 0});
      return true;
    }
  return false;
}

bool AutoPlayer::InDishWindows(engine::World& world, const Look& look) {
  if (engine::GameObject* window = look.First(kCookWindow)) {
    auto* cook = window->GetComponent<cookWindow>();
    if (!windingUp_ && cook && cook->GetFoodID() == wanted_)
      OrderBatch(world, *window);
    else
      CloseWith(world, *window, kCookWindowClose);
    return true;
  }
  engine::GameObject* list = look.First(kDishList);
  // A window over the list is a stray one.
  if (!list || gameManager::windowOpen > 1) return false;
  if (list != list_.get()) {
    list_ = list;
    listMoves_ = 0;
  }
  if (windingUp_ || ++listMoves_ > kListMoves) {
    wanted_ = -1;
    CloseWith(world, *list, kListClose);
    return true;
  }
  PickDish(world, look);
  return true;
}

// One of the rows on screen without scrolling. A refused one (no room, cook points or money)
// leaves the list open with a notice: the list is closed then.
void AutoPlayer::PickDish(engine::World& world, const Look& look) {
  const std::vector<engine::GameObject*>& buttons = look.All(kDishCookButton);
  int rows = std::min(kVisibleRows, static_cast<int>(buttons.size()));
  if (rows == 0) {
    listMoves_ = kListMoves;
    return;
  }
  engine::GameObject* button = buttons[static_cast<size_t>(world.random().Range(0, rows))];
  foodNode* row = button->GetComponentInParent<foodNode>();
  wanted_ = row ? row->ID : -1;
  TapAt(CentreOf(button));
  if (!stopped_ && !world.Find(kCookWindow)) listMoves_ = kListMoves;
}

void AutoPlayer::OrderBatch(engine::World& world, engine::GameObject& window) {
  int dish = wanted_;
  wanted_ = -1;
  foodManager* foods = scriptManager::foodManagerScript(world);
  if (!foods) return;
  int before = BatchUnits(world, dish);
  int price = foods->GetCost(dish);
  if (!Tap(world, window.FindDescendant(kCookWindowButton))) {
    CloseWith(world, window, kCookWindowClose);
    return;
  }
  if (stopped_ || BatchUnits(world, dish) != before + gameManager::XpRate) return;
  ++tally_.batches;
  tally_.spent += price;
}

void AutoPlayer::CloseWith(engine::World& world, engine::GameObject& window, const char* button) {
  if (!Tap(world, window.FindDescendant(button))) Back();
}

// Windows the player did not open: the close button drawn last (on top), else the back key.
bool AutoPlayer::CloseStrayWindow(engine::World& world) {
  if (gameManager::windowOpen == 0) return false;
  engine::GameObject* close = nullptr;
  world.VisitActive([&close](engine::GameObject* o) {
    if (o->GetComponent<baseWindowClose>()) close = o;
    return true;
  });
  if (!Tap(world, close)) Back();
  return true;
}

bool AutoPlayer::Serve(engine::World& world, const Look& look) {
  engine::GameObject* icon = Reachable(world, look, kOrderIcon);
  return icon && TapAway(world, icon, [this] { ++tally_.served; });
}

bool AutoPlayer::CollectPayment(engine::World& world, const Look& look) {
  engine::GameObject* bubble = Reachable(world, look, kPayBubble);
  if (!bubble) return false;
  auto* customer = bubble->parent() ? bubble->parent()->GetComponent<baseCustomer>() : nullptr;
  int coins = customer ? customer->payMoney / kCoinValue : 0;
  return TapAway(world, bubble, [this, coins] {
    ++tally_.paid;
    tally_.coins += coins;
  });
}

// In fever mode story bubbles hide and refuse taps.
bool AutoPlayer::StartStory(engine::World& world, const Look& look) {
  engine::GameObject* bubble = Reachable(world, look, kStoryBubble);
  return bubble && TapAway(world, bubble, [this] { ++tally_.stories; });
}

// A bubble the game takes goes away at once (an order served, a payment made, a story begun);
// one it refuses stays, and is left alone for a while.
bool AutoPlayer::TapAway(engine::World& world, engine::GameObject* bubble,
                         const std::function<void()>& taken) {
  engine::Ref<engine::GameObject> tapped = bubble;
  int64_t frame = world.time().frameCount;
  TapAt(CentreOf(bubble));
  if (stopped_) return true;
  if (tapped)
    Refuse(tapped.get(), frame);
  else
    taken();
  return true;
}

// Whenever the stove is idle and the counter has a free slot.
bool AutoPlayer::StartCooking(engine::World& world, const Look& look) {
  foodStockManager* stock = scriptManager::foodStockManagerScript(world);
  if (gameManager::windowOpen > 0 || !stock || world.Find(foodTimer::kObjectName)) return false;
  int occupied = 0;
  for (const auto& slot : stock->stockObjList) occupied += slot && slot->GetComponent<foodStock>();
  if (occupied >= stock->GetStockMax()) return false;
  wanted_ = -1;
  return Tap(world, Reachable(world, look, kMenuFood));
}

bool AutoPlayer::Tap(engine::World& world, engine::GameObject* target) {
  if (!target || !Reaches(world, target)) return false;
  TapAt(CentreOf(target));
  return true;
}

void AutoPlayer::TapAt(engine::Vec2 point) {
  ++tally_.moves;
  if (!hands_->tap(point)) stopped_ = true;
}

void AutoPlayer::Back() {
  ++tally_.moves;
  if (!hands_->back()) stopped_ = true;
}

// The first object of that name a tap would reach, leaving out those refused a moment ago.
engine::GameObject* AutoPlayer::Reachable(engine::World& world, const Look& look,
                                          const char* name) {
  int64_t frame = world.time().frameCount;
  for (engine::GameObject* o : look.All(name))
    if (!Refused(o, frame) && Reaches(world, o)) return o;
  return nullptr;
}

bool AutoPlayer::Reaches(engine::World& world, engine::GameObject* target) {
  engine::GameObject* hit = world.eventSystem().RaycastTopmost(world, CentreOf(target));
  return hit && (hit == target || hit->IsChildOf(target));
}

bool AutoPlayer::Refused(const engine::GameObject* target, int64_t frame) {
  std::erase_if(refused_, [frame](const auto& r) { return !r.first || r.second <= frame; });
  return std::any_of(refused_.begin(), refused_.end(),
                     [target](const auto& r) { return r.first == target; });
}

void AutoPlayer::Refuse(engine::GameObject* target, int64_t frame) {
  refused_.emplace_back(target, frame + kRefusedFrames);
}

engine::Vec2 AutoPlayer::CentreOf(const engine::GameObject* object) {
  if (!object) return {};
  return object->size.x > 0 || object->size.y > 0 ? object->WorldRect().Center()
                                                  : object->position().xy();
}

nlohmann::json AutoPlayer::TallyJson() const {
  return {{"moves", tally_.moves},     {"served", tally_.served}, {"paid", tally_.paid},
          {"stories", tally_.stories}, {"coins", tally_.coins},   {"batches", tally_.batches},
          {"spent", tally_.spent}};
}
