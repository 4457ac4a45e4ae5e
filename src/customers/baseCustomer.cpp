// A visit from arrival to payment: the start, the frame step, ordering, eating and paying.
#include "customers/baseCustomer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/ClassWide.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "core/weekManager.h"
#include "customers/StoryProgress.h"
#include "customers/bachan.h"
#include "customers/door.h"
#include "customers/eatTimer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/SpriteRenderer.h"
#include "food/foodManager.h"
#include "food/foodStockManager.h"
#include "food/tableFood.h"
#include "guidance/effectManager.h"
#include "guidance/infomationManager.h"
#include "guidance/tutorialManager.h"
#include "presentation/SoundManager.h"

namespace {

constexpr int kAllDays = static_cast<int>(weekManager::DAY::ALL);
// During fever this fixed wait replaces the random one and is not scaled by orderSpeed.
constexpr float kFeverRequestTime = 0.25f;
constexpr float kRequestTimeMin = 3;
constexpr float kRequestTimeMax = 4;
constexpr float kWalkDelayFactor = 1.5f;
// One coin object appears for each full 25 of the money owed.
constexpr int kCoinValue = 25;

// Reads a configured frame order: exactly `size` values, each 0..maxValue.
template <size_t N>
void ReadOrder(engine::Config& config, const char* field, int maxValue, std::array<int, N>& out) {
  std::vector<int> values;
  config.Read(field, values);
  // A field that is not configured keeps the order already in `out` and is no error.
  if (!config.Has(field)) return;
  if (values.size() != N) {
    config.Error(field, "expected " + std::to_string(N) + " frame numbers");
    return;
  }
  for (size_t i = 0; i < N; ++i) {
    if (values[i] < 0 || values[i] > maxValue) {
      config.Error(field, "frame numbers run from 0 to " + std::to_string(maxValue));
      return;
    }
    out[i] = values[i];
  }
}

// A copy of `original` at the world point `at`, upright, attached to `parent` keeping its
// place and size on screen.
engine::GameObject* CreateAttached(engine::World& world, const engine::GameObject* original,
                                   engine::GameObject* parent, engine::Vec3 at) {
  // The copy is placed while it has no parent, so localPosition is a world point here. Attaching
  // it first would make `at` relative to the parent.
  engine::GameObject* copy = world.Instantiate(original);
  if (!copy) return nullptr;
  copy->localPosition = at;
  copy->localRotation = 0;
  copy->SetParent(parent, true);
  return copy;
}

}  // namespace

const char* baseCustomer::StateName(STATE s) {
  switch (s) {
    case STATE::WALK:
      return "WALK";
    case STATE::STANDWAIT:
      return "STANDWAIT";
    case STATE::SITWAIT:
      return "SITWAIT";
    case STATE::REQUEST:
      return "REQUEST";
    case STATE::EAT:
      return "EAT";
    case STATE::PAY:
      return "PAY";
    case STATE::STORY:
      return "STORY";
    case STATE::OUT:
      return "OUT";
  }
  // Reached only by a value that is none of the enumerators.
  return "";
}

void baseCustomer::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "foodRequest", foodRequest);
  engine::Link(config, links, "payRequest", payRequest);
  engine::Link(config, links, "coin", coin);
  engine::Link(config, links, "eatTimerObj", eatTimerObj);
  engine::Link(config, links, "StoryRequest", StoryRequest);
  // The number after each field name is the highest frame allowed: 3 for walking, 5 for eating
  // seen from the front and 4 from the back. Frames count from 0 here, unlike the grandmother's.
  ReadOrder(config, "walkFrontIndex", 3, walkFrontIndex);
  ReadOrder(config, "walkBackIndex", 3, walkBackIndex);
  ReadOrder(config, "eatFrontIndex", 5, eatFrontIndex);
  ReadOrder(config, "eatFrontIndex2", 5, eatFrontIndex2);
  ReadOrder(config, "eatBackIndex", 4, eatBackIndex);
}

// Outside callers drive a visit through these messages. The ones registered with OnInt carry a
// number: an index for Load, a day for BackGroundStart.
void baseCustomer::RegisterMessages(engine::MessageTable& table) {
  table.On(kEatMessage, [this] { Eat(); });
  table.On(kByeMessage, [this] { Bye(); });
  table.On(kStartWalkMessage, [this] { StartWalk(); });
  table.OnInt(customerManager::kLoadMessage, [this](int index) { Load(index); });
  table.OnInt(customerManager::kBackGroundStartMessage, [this](int day) { BackGroundStart(day); });
  table.On(customerManager::kOnIsBackGroundCustomerMessage, [this] { OnIsBackGroundCustomer(); });
  table.On(tutorialManager::kQuickOrder, [this] { QuickOrder(); });
}

void baseCustomer::Awake() {
  // Each copy starts with a record of its own; the roster's shared one replaces it at start.
  param = &fresh_;
  material = gameObject()->GetComponent<engine::SpriteRenderer>();
  // The sign of the scale is dropped and zero becomes 1, so baseScale_ is a positive size.
  baseScale_ = std::abs(gameObject()->localScale.y);
  if (baseScale_ == 0) baseScale_ = 1;
  // The first wait is drawn here so that RequestStep has a time to count down once the customer
  // sits.
  DrawRequestTime();
  RegisterInspection();
}

// Background customers arrive through BackGroundStart instead, and started_ keeps an arrival that
// has already run from running twice.
void baseCustomer::Start() {
  if (removed_ || isBackGroundCustomer || started_) return;
  StartArrival(kAllDays, false);
}

void baseCustomer::BackGroundStart(int createDay) { StartArrival(createDay, true); }

// Chooses who comes and where they sit, then either seats them at once or sends them in through
// the door. A revived customer skips the choice and keeps the ID and place it already has. Without
// a roster, a customer to choose or a free seat, the object removes itself.
void baseCustomer::StartArrival(int day, bool background) {
  started_ = true;
  customerManager* roster = Roster();
  if (!roster) return Remove();
  noFoodTime = world().random().Range(noFoodTimeMin, noFoodTimeMax);
  if (!isRevival) {
    param->ID = roster->ChoiceCustomer(day);
    // A seat is sought only for a real customer, so placeIndex is -1 whether the customer or the
    // seat is lacking, and one test below covers both.
    placeIndex = param->ID == -1 ? -1 : roster->CalcCustomerPosition(param->ID);
    if (placeIndex == -1) {
      engine::Log::Warning("来る客か空いた席がないため、客を作りませんでした。");
      return Remove();
    }
    if (!background) {
      entrySide = ENTRYSIDE::SIDEB;
      gameObject()->SetPosition(ObjectPosition(kEntryB));
      SendDoor(door::kOpen);
    }
  }
  // The ID must be settled by now, as it selects the record the roster sets up. Everything below
  // reads param after this call.
  roster->InitParam(param->ID, param);
  ShowFrame(0);
  if (roster->isNewComer(param->ID)) {
    if (engine::GameObject* notices = world().Find(customerManager::kInfomationManager))
      notices->SendMessage(infomationManager::kEntryNewCutomerInfo, param->ID);
    // Taken off the newcomer list right after the notice, so the next visit is not announced
    // again.
    roster->deleteNewComer(param->ID);
  }
  // Revived and background customers do not walk in; they appear on their seats.
  if (isRevival || background) return OnGoal();
  // The others wait at the entrance for 1.5 times the base walk duration, divided by the fever
  // speed, before StartWalk is called through its message.
  world().scheduler().Invoke(this, baseWalkDuration * kWalkDelayFactor / feverModeSpeed,
                             [this] { gameObject()->SendMessage(kStartWalkMessage); });
}

// Seats the customer, whether it has walked in or was placed directly. Eating, paying and story
// states are kept because a restored visit can reach its seat in the middle of them.
void baseCustomer::OnGoal() {
  if (state != STATE::EAT && state != STATE::PAY && state != STATE::STORY) {
    state = STATE::SITWAIT;
    classWide(world()).tutorialManager.isSitWait = true;
  }
  // Seat objects are numbered from 1, so placeIndex 0 looks up the name ending in 1.
  engine::Vec3 seat = ObjectPosition(kGoal + std::to_string(placeIndex + 1));
  gameObject()->SetPosition(seat);
  gameObject()->localRotation = 0;
  baseVibrationPos = seat;
  ChangeDirection(DIRECTION::FRONT);
  // A restored meal already has its gauge, which is moved to this seat and given the loaded times.
  if (state == STATE::EAT && timer) {
    timer->localPosition = GaugePosition();
    if (eatTimer* gauge = Gauge()) gauge->loadTime(loadEatTime, loadEatFinishTime);
  }
}

// An open window stops the whole step: nothing is counted, animated or ordered. A story pause is
// narrower and is tested separately by the steps it should hold.
void baseCustomer::Update() {
  if (removed_ || classWide(world()).gameManager.windowOpen > 0) return;
  if (state == STATE::SITWAIT) Hungry();
  float bonus = 0;
  if (HurryTapped()) {
    // A tap refused by a story pause ends the frame before the sound, the spark and the animation.
    if (StoryStop() || classWide(world()).gameManager.windowOpen > 0) return;
    PlaySE(world(), SoundManager::SE::BUSY_TAP);
    if (effectManager* effects = scriptManager::Get<effectManager>(world()))
      effects->EntryCharTapEffect(gameObject(), 20, -100);
    // The tap is worth one extra second of eating for the first dish, and EatStep passes it on to
    // the others.
    bonus = 1;
  }
  Animate();
  switch (state) {
    case STATE::WALK:
      EnterStep();
      Wobble();
      break;
    case STATE::SITWAIT:
      RequestStep();
      // Clears the tilt that Wobble left from the walk.
      gameObject()->localRotation = 0;
      break;
    case STATE::EAT:
      if (!StoryStop()) {
        // Orders go on during the meal, so a customer can ask for another dish while still eating.
        RequestStep();
        EatStep(bonus);
      }
      break;
    case STATE::STORY:
      // The customer stays until its story no longer counts as new, then leaves.
      if (!HasNewStory()) SetOut();
      break;
    case STATE::OUT:
      if (!StoryStop()) OutStep();
      // OutStep can remove the customer, and a removed one must not be moved any more.
      if (!removed_) Wobble();
      break;
    case STATE::STANDWAIT:
    case STATE::REQUEST:
    case STATE::PAY:
      break;
  }
}

// Shows a hungry sign at random intervals while the customer sits waiting. The countdown stands
// still while the stock manager reports cooking, and a new interval is drawn after each sign.
void baseCustomer::Hungry() {
  foodStockManager* stock = scriptManager::Get<foodStockManager>(world());
  if (!stock || stock->isCokking()) return;
  noFoodTime -= world().time().deltaTime;
  if (noFoodTime >= 0) return;
  noFoodTime = world().random().Range(noFoodTimeMin, noFoodTimeMax);
  if (effectManager* effects = scriptManager::Get<effectManager>(world()))
    effects->EntryHungryEffect(gameObject(), -20, 50, -330);
}

// Only a press that begins this frame counts, and only during the meal. It is tested against the
// customer's own box, so a customer without a collider cannot be hurried.
bool baseCustomer::HurryTapped() {
  if (state != STATE::EAT || !world().input().GetPointerDown()) return false;
  auto* collider = gameObject()->GetComponent<engine::BoxCollider2D>();
  return collider && collider->Hit(world().input().pointerWorld());
}

void baseCustomer::Wobble() {
  // The angle swings by 1.5 to either side, and a factor of 10 on the time makes one full swing
  // last about 0.63 seconds.
  gameObject()->localRotation = std::sin(rotationCount * 10) * 1.5f;
  rotationCount += world().time().deltaTime;
}

// Ordering.

void baseCustomer::DrawRequestTime() {
  // With an orderSpeed of 0.5, for example, the usual wait of 3 to 4 seconds becomes 1.5 to 2.
  requestTime = FeverMode() ? kFeverRequestTime
                            : world().random().Range(kRequestTimeMin, kRequestTimeMax) *
                                  classWide(world()).buildManager.orderSpeed;
}

void baseCustomer::RequestStep() {
  // One order at a time: isRequest holds back the next until Eat clears it. totalFoodMax limits
  // the orders of the whole visit.
  if (StoryStop() || totalFood >= totalFoodMax || state == STATE::PAY || isRequest) return;
  requestTime -= world().time().deltaTime;
  if (requestTime >= 0) return;
  // The next wait is drawn before ordering, so an attempt that finds no food is repeated after a
  // full wait and not on every frame.
  DrawRequestTime();
  PlaceOrder();
}

// Returns false without changing the order when a manager is missing, the table is full or no dish
// can be ordered. Otherwise it fills slot eatNum, the same slot AddFood uses when the dish
// arrives.
bool baseCustomer::PlaceOrder() {
  foodStockManager* stock = scriptManager::Get<foodStockManager>(world());
  customerManager* roster = Roster();
  if (!stock || !roster || eatNum >= EATMAX) return false;
  foodStockManager::OrderWishes wishes{roster->GetNeedFood(param->ID), param->favFood,
                                       param->isChild};
  int id = stock->GetCanOrderFood(wishes, OrderedFoodID);
  if (id == -1) return false;
  // A value of -1 marks a free entry. When none is free the order still goes ahead but is not
  // remembered here.
  auto free = std::find(OrderedFoodID.begin(), OrderedFoodID.end(), -1);
  if (free != OrderedFoodID.end()) *free = id;
  if (engine::GameObject* sound = world().Find(SoundManager::kObjectName))
    sound->SendMessage(SoundManager::kPlaySE, static_cast<int>(SoundManager::SE::ORDER));
  stock->ReserveStock(id);
  eatTime[static_cast<size_t>(eatNum)] = classWide(world()).buildManager.eatSpeed * needEatTime;
  // Must be set before CreateFoodRequest, which reads the dish for the bubble from this slot.
  foodID[static_cast<size_t>(eatNum)] = id;
  CreateFoodRequest(eatNum);
  isRequest = true;
  totalFood += 1;
  return true;
}

void baseCustomer::CreateFoodRequest(int slot) {
  if (!foodRequest) {
    engine::Log::Error("注文の吹き出しのひな形 foodRequest がありません。");
    return;
  }
  engine::GameObject* bubble =
      CreateAttached(world(), foodRequest.get(), gameObject(), BubbleAnchor());
  if (bubble) bubble->SendMessage("SetRequest", foodID[static_cast<size_t>(slot)]);
}

void baseCustomer::QuickOrder() {
  // An order or dish already in the first slot makes the message do nothing.
  if (foodID[0] != -1) return;
  requestTime = requestTimeBase;
  // With nothing to order the customer keeps waiting for its next order attempt, rather than
  // holding an order that shows no bubble.
  if (!PlaceOrder()) isRequest = false;
}

// Serving and eating.

int baseCustomer::GetFoodIndex(int id) const {
  // With the same dish in two slots the first one is returned. An id that is not found gives 0,
  // just like a match in slot 0.
  auto it = std::find(foodID.begin(), foodID.end(), id);
  return it == foodID.end() ? 0 : static_cast<int>(it - foodID.begin());
}

// Puts a served dish into the next slot. The customer takes over the object: a dish that finds the
// table full is destroyed here, and a placed one is destroyed once eaten.
void baseCustomer::AddFood(engine::GameObject* food) {
  if (!food) return;
  if (eatNum >= EATMAX) {
    engine::Log::Error("この客の卓にはもう料理を置けません。");
    world().Destroy(food);
    return;
  }
  eatObject[static_cast<size_t>(eatNum)] = food;
  auto* dish = food->GetComponent<tableFood>();
  customerManager* roster = Roster();
  if (dish && roster && roster->isFavFood(param->ID, dish->foodID))
    if (effectManager* effects = scriptManager::Get<effectManager>(world()))
      if (!heart) {
        // The anchor is a world point; subtracting the customer's position turns it into the
        // offset the effect is given.
        engine::Vec3 spot = BubbleAnchor() - gameObject()->position();
        heart = effects->EntrySatisfactionEffect(gameObject(), spot.x, spot.y, 0);
      }
  // A dish that arrives before eating starts counts on the gauge only when isSitEat is set, and
  // that flag serves for one dish.
  if (state == STATE::EAT || isSitEat) {
    AddToGauge(eatTime[static_cast<size_t>(eatNum)]);
    isSitEat = false;
  }
  // Advanced last, since the lines above still use the old value as the slot of this dish.
  eatNum += 1;
}

// Puts a restored dish back into the slot it is given. Unlike AddFood it neither advances eatNum
// nor shows a heart.
void baseCustomer::LoadAddFood(engine::GameObject* food, int i) {
  engine::Log::Debug("LoadAddFoodIndex : " + std::to_string(i));
  engine::Log::Debug("LoadAddFoodObject : " + (food ? food->name() : std::string()));
  if (!food || i < 0 || i >= EATMAX) return;
  eatObject[static_cast<size_t>(i)] = food;
  if (state == STATE::EAT || isSitEat) {
    AddToGauge(eatTime[static_cast<size_t>(i)]);
    isSitEat = false;
  }
}

eatTimer* baseCustomer::Gauge() const { return timer ? timer->GetComponent<eatTimer>() : nullptr; }

void baseCustomer::AddToGauge(float finishTime) {
  // The first dish creates the gauge; later ones add their time to the same one.
  if (!timer && eatTimerObj) {
    engine::GameObject* group = world().Find(kTimerGrp);
    timer = world().Instantiate(eatTimerObj.get(), group);
    timer->localPosition = GaugePosition();
  }
  if (eatTimer* gauge = Gauge()) gauge->AddFinishTime(finishTime);
}

void baseCustomer::Eat() {
  state = STATE::EAT;
  // Frees the customer to order again while the dish is being eaten.
  isRequest = false;
  if (totalFood < classWide(world()).buildManager.eatNum) DrawRequestTime();
}

// Takes this frame's time off each dish on the table and settles the ones that are finished. At
// 0.02 seconds a frame outside fever, the first dish loses 0.02 and the second 0.04; with a tap's
// bonus of 1 they lose 1.02 and 2.04.
void baseCustomer::EatStep(float bonus) {
  float rate = FeverMode() ? gameManager::feverSpeedRate * 10 : 1;
  float running = 0;
  for (size_t i = 0; i < EATMAX; ++i) {
    if (!eatObject[i]) continue;
    // Each dish further along the table loses one step more: the k-th dish k steps a frame.
    running += bonus + rate * world().time().deltaTime;
    eatTime[i] -= running;
    // The gauge receives what each dish loses, so its progress is the sum over all dishes: 0.06 in
    // the example of two.
    if (eatTimer* gauge = Gauge()) gauge->AddEatTime(running);
    // A dish is finished only below zero; at exactly zero it lasts another frame.
    if (eatTime[i] >= 0 || foodID[i] == -1) continue;
    foodManager* foods = scriptManager::Get<foodManager>(world());
    // Revenue and satisfaction are looked up by the dish's id, so both must come before the slot
    // is set to -1.
    if (foods) payMoney += foods->GetRevenue(foodID[i]);
    if (customerManager* roster = Roster()) roster->AddSatisfaction(param->ID, foodID[i]);
    foodID[i] = -1;
    world().Destroy(eatObject[i].get());
    eatObject[i] = nullptr;
    // With an empty table the customer waits again, since a dish may be ordered but not yet
    // served. If nothing is outstanding, CheckPay turns this into PAY at once.
    if (std::none_of(eatObject.begin(), eatObject.end(),
                     [](const auto& o) { return static_cast<bool>(o); }))
      state = STATE::SITWAIT;
    CheckPay();
  }
}

void baseCustomer::CheckPay() {
  // An ordered dish keeps its id until it is eaten, so payment cannot begin while one is still to
  // be served.
  if (std::any_of(foodID.begin(), foodID.end(), [](int id) { return id != -1; })) return;
  state = STATE::PAY;
  CreatePayRequest();
  if (timer) world().Destroy(timer.get());
  timer = nullptr;
}

void baseCustomer::CreatePayRequest() {
  if (!payRequest) {
    engine::Log::Error("支払いの吹き出しのひな形 payRequest がありません。");
    return;
  }
  CreateAttached(world(), payRequest.get(), gameObject(), BubbleAnchor());
}

void baseCustomer::CreateStoryRequest() {
  if (!StoryRequest) {
    engine::Log::Error("話の吹き出しのひな形 StoryRequest がありません。");
    return;
  }
  engine::GameObject* bubble = CreateAttached(world(), StoryRequest.get(), gameObject(),
                                              BubbleAnchor() - engine::Vec3{0, kStoryRise, 0});
  // The bubble is told whose story it stands for.
  if (bubble) bubble->SendMessage(kSetCustomerIndex, param->ID);
}

void baseCustomer::Bye() {
  // One payment per visit, however often the bubble is tapped before it goes.
  if (state != STATE::PAY) return;
  if (payMoney >= kCoinValue && coin) {
    engine::GameObject* canvas = world().Find(kCanvas);
    // Whole division: 60 gives 2 coins, and the remaining 10 give none.
    for (int n = 0; n < payMoney / kCoinValue; ++n) {
      engine::GameObject* copy =
          CreateAttached(world(), coin.get(), canvas, gameObject()->position());
      // Attaching kept the coin's size on screen by adjusting its scale, which is set back to 1
      // under the canvas.
      if (copy) copy->localScale = {1, 1};
    }
  }
  // Customers with an ID below firstStoryCustomer leave straight after paying, even if a story of
  // theirs is new.
  if (param->ID >= customerManager::firstStoryCustomer && HasNewStory()) {
    state = STATE::STORY;
    CreateStoryRequest();
  } else {
    SetOut();
  }
  if (engine::GameObject* bubble = gameObject()->FindChild(kPayHukidashiClone))
    world().Destroy(bubble);
  // Each payment sends the grandmother to wash up, unless she is washing already; at the stove her
  // own ChangeState refuses.
  if (engine::GameObject* grandma = world().Find(bachan::kObjectName))
    if (auto* cook = grandma->GetComponent<bachan>();
        cook && cook->GetState() != bachan::STATE::WASH)
      cook->toWash();
}

bool baseCustomer::HasNewStory() const {
  const StoryProgress* story = scriptManager::Get<StoryProgress>(world());
  // Without story progress nothing is new, so a paying customer simply leaves.
  return story && story->isNew(param->ID);
}

bool baseCustomer::OnlyDrinks() const {
  foodManager* foods = scriptManager::Get<foodManager>(world());
  if (!foods) return false;
  return std::all_of(foodID.begin(), foodID.end(), [foods](int id) {
    // Empty slots are passed over, so a table with no dishes at all also counts as only drinks.
    if (id == -1) return true;
    auto type = static_cast<foodManager::FOODTYPE>(foods->GetType(id));
    return type == foodManager::FOODTYPE::DRINK || type == foodManager::FOODTYPE::ALCOHOL;
  });
}

// Shared look-ups.

customerManager* baseCustomer::Roster() const {
  // Looked up on each call and null when there is no roster, so callers test the result.
  return scriptManager::Get<customerManager>(world());
}

// The flag is class-wide, so one story conversation pauses all customers together.
bool baseCustomer::StoryStop() const { return classWide(world()).bachan.isStoryStop; }

bool baseCustomer::FeverMode() const {
  gameManager* game = scriptManager::Get<gameManager>(world());
  return game && game->isFeverMode;
}

engine::Vec3 baseCustomer::BubbleAnchor() const {
  engine::Vec3 anchor = ObjectPosition(kBubbleAnchor + std::to_string(placeIndex + 1));
  // Place on screen comes from the seat's anchor, but depth follows the customer, one less than
  // its own z.
  return {anchor.x, anchor.y, gameObject()->position().z - 1};
}

engine::Vec3 baseCustomer::GaugePosition() const {
  engine::Vec3 anchor = BubbleAnchor();
  return {anchor.x, anchor.y - kGaugeBelow, 0};
}

engine::Vec3 baseCustomer::ObjectPosition(const std::string& name) const {
  // A missing object is logged and the customer's own position stands in, so the visit goes on
  // without a jump.
  if (engine::GameObject* object = world().Find(name)) return object->position();
  engine::Log::Error(name + "が見つかりません。");
  return gameObject()->position();
}
