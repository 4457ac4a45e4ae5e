#include "app/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "app/DishPlanner.h"
#include "app/PlayLedger.h"
#include "core/ClassWide.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "customers/baseCustomer.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Scrollbar.h"
#include "food/cookWindow.h"
#include "food/foodFilter.h"
#include "food/foodListContent.h"
#include "food/foodManager.h"
#include "food/foodTimer.h"
#include "presentation/BackKey.h"
#include "presentation/ScreenNames.h"
#include "presentation/baseWindowClose.h"
#include "shop/GoldHorn.h"
#include "story/EndingMove.h"
#include "story/tanzakuDetail.h"

namespace {

constexpr int kFramesPerMove = 15;   // half a second between moves
constexpr double kCoinsLand = 12;    // coins land within 10 s of a payment
constexpr int kRefusedFrames = 150;  // a bubble the game refused is left alone for 5 s
constexpr int kListMoves = 8;  // moves spent looking for one dish in the list before giving up
constexpr float kBesideHandle = 0.01f;  // share of the scroll bar

// Screens with one answer: the screen and the button (or the screen itself) that answers it.
constexpr const char* kQuitPanel = BackKey::kPanelName;
constexpr const char* kReviewPrompt = screenNames::kReviewWindow;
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
constexpr const char* kFirstRunHelp = gameManager::kHelpManager;
constexpr const char* kHelp = screenNames::kHelpCopy;

constexpr const char* kConversation = screenNames::kConversation;
constexpr const char* kConversationTap = "eventBG";
constexpr const char* kFinishButton = "finishButton(Clone)";
constexpr const char* kWishButton = "tanzakuButton(Clone)";
constexpr const char* kEndingButton = "endingButton(Clone)";
constexpr const char* kWishStrip = tanzakuDetail::kCloneName;
constexpr const char* kEnding = EndingMove::kCloneName;

constexpr const char* kStoryBubble = "TalkHukidashi(Clone)";
constexpr const char* kPayBubble = baseCustomer::kPayHukidashiClone;
constexpr const char* kOrderIcon = "foodRequestIcon(Clone)";

constexpr const char* kMenuFood = "menuFood";
constexpr const char* kDishList = screenNames::kDishList;
constexpr const char* kListClose = "foodListClose";
constexpr const char* kListView = "foodListScroll";
constexpr const char* kListContent = "foodListContent";
constexpr const char* kListScrollbar = "foodListScrollbar";
constexpr const char* kDishCookButton = "foodNodeCook";
constexpr const char* kCookWindow = cookWindow::kCopyName;
constexpr const char* kCookWindowButton = "cookWindowCook";
constexpr const char* kCookWindowClose = "cookWindowClose";

// A dish's batches in experience: what it gained so far and what its queued batches will give.
// A batch the game took shows here whether it still waits at the stove or is done already.
// (At the top level the experience stops at XPMAX: there a batch of the same dish finishing
// during the tap would hide the one ordered.)
int BatchUnits(engine::World& world, int dish) {
  foodManager* foods = scriptManager::Get<foodManager>(world);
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
    kQuitPanel,       kReviewPrompt, kCompletionMark, kFirstRunHelp, kHelp,      kConversation,
    kConversationTap, kFinishButton, kWishButton,     kEndingButton, kWishStrip, kEnding,
    kStoryBubble,     kPayBubble,    kOrderIcon,      kMenuFood,     kDishList,  kCookWindow};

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
  nextMove_ = nextPlan_ = 0;  // frames count from each start of the app
  PlayLedger ledger(world);
  const Tally start = tally_;
  // Time as the wall clock tells it, which goes on even when no frame runs (in the background).
  auto playFor = [&](double duration) -> std::optional<std::string> {
    engine::Ticks end = world.clock().Now() + static_cast<engine::Ticks>(
                                                  std::llround(duration * engine::kTicksPerSecond));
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
  engine::GameObject* conversation = look.First(kConversation);
  if (!conversation) return false;
  // The wish strip goes on a tap anywhere, the ending after taps and its review prompt
  // (answered first); the conversation left behind them is closed with the back key.
  if (look.First(kWishStrip) || look.First(kEnding)) {
    closingSeen_ = conversation;
    TapAt({0, 0});
    return true;
  }
  if (conversation == closingSeen_.get()) {
    Back();
    return true;
  }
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
  if (!list || classWide(world).gameManager.windowOpen > 1) return false;
  if (list != list_.get()) {
    // Just opened: by the player for the dish it wants, or otherwise for what it would cook.
    list_ = list;
    listMoves_ = 0;
    if (wanted_ == -1 && !windingUp_) wanted_ = DishPlanner::Next(world);
  }
  if (windingUp_ || wanted_ == -1 || ++listMoves_ > kListMoves) {
    wanted_ = -1;
    CloseWith(world, *list, kListClose);
    return true;
  }
  FindDish(world, *list);
  return true;
}

// The row of the wanted dish: its cook button once in view, else the tab of its kind, else the
// scroll bar, pressed where it brings the row to the middle of the list.
void AutoPlayer::FindDish(engine::World& world, engine::GameObject& list) {
  foodManager* foods = scriptManager::Get<foodManager>(world);
  engine::GameObject* content = list.FindDescendant(kListContent);
  engine::GameObject* view = list.FindDescendant(kListView);
  auto* rows = content ? content->GetComponent<foodListContent>() : nullptr;
  if (!foods || !rows || !view) {
    wanted_ = -1;
    return;
  }
  engine::GameObject* row = rows->objList[static_cast<size_t>(wanted_)].get();
  engine::GameObject* button =
      row && row->activeInHierarchy() ? row->FindChild(kDishCookButton) : nullptr;
  if (button && !button->activeInHierarchy()) button = nullptr;
  if (button) {
    engine::Rect shown = button->WorldRect().Intersect(view->WorldRect());
    if (shown.w > 0 && shown.h > 0) {
      TapAt(shown.Center());
      // Refused (no room, cook points or money): the notice says so and the list stays.
      if (!stopped_ && !world.Find(kCookWindow)) wanted_ = -1;
      return;
    }
  }
  for (foodFilter* tab : list.GetComponentsInChildren<foodFilter>())
    if (tab->type != static_cast<int>(foodManager::FOODTYPE::ALL) &&
        foods->canFitFood(wanted_, tab->type) && !tab->isOn)
      if (Tap(world, tab->gameObject())) return;
  engine::GameObject* barObject = list.FindDescendant(kListScrollbar);
  auto* bar = barObject ? barObject->GetComponent<engine::Scrollbar>() : nullptr;
  float hidden = content->WorldRect().h - view->WorldRect().h;
  if (!button || !bar || hidden <= 0) {
    wanted_ = -1;
    return;
  }
  engine::Rect contentRect = content->WorldRect(), viewRect = view->WorldRect(),
               barRect = barObject->WorldRect();
  float fromTop = contentRect.y + contentRect.h - row->WorldRect().Center().y;
  float value = 1 - std::clamp(fromTop - viewRect.h / 2, 0.f, hidden) / hidden;
  float along = value * (1 - bar->size()) + bar->size() / 2;
  // A press on the handle only takes hold of it: press just beside it, which moves the list
  // by half a view, no more than the row needs to come into view from there.
  float handle = bar->value() * (1 - bar->size());
  if (along >= handle && along <= handle + bar->size())
    along = along < handle + bar->size() / 2 ? handle - kBesideHandle
                                             : handle + bar->size() + kBesideHandle;
  TapAt({barRect.Center().x, barRect.y + along * barRect.h});
}

void AutoPlayer::OrderBatch(engine::World& world, engine::GameObject& window) {
  int dish = wanted_;
  wanted_ = -1;
  foodManager* foods = scriptManager::Get<foodManager>(world);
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
  cooked_.insert(dish);
  tally_.dishes = static_cast<int>(cooked_.size());
}

void AutoPlayer::CloseWith(engine::World& world, engine::GameObject& window, const char* button) {
  if (!Tap(world, window.FindDescendant(button))) Back();
}

// Windows the player did not open: the close button drawn last (on top), else the back key.
bool AutoPlayer::CloseStrayWindow(engine::World& world) {
  if (classWide(world).gameManager.windowOpen == 0) return false;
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
  int coins = customer ? customer->payMoney / GoldHorn::kValue : 0;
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

bool AutoPlayer::StartCooking(engine::World& world, const Look& look) {
  if (classWide(world).gameManager.windowOpen > 0) return false;
  engine::GameObject* icon = Reachable(world, look, kMenuFood);
  if (!icon) return false;
  // Planning looks at every dish: once a move is enough.
  int64_t frame = world.time().frameCount;
  if (frame < nextPlan_) return false;
  int dish = DishPlanner::Next(world);
  if (dish == -1) {
    nextPlan_ = frame + kFramesPerMove;
    return false;
  }
  wanted_ = dish;
  return Tap(world, icon);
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
          {"spent", tally_.spent},     {"dishes", tally_.dishes}};
}
