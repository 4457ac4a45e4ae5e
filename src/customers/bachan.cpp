/*
 * Runs one character as a state machine in which the state decides her place, her flip-book and
 * which timer counts. Taps, timers and messages from the cooking queue all end in ChangeState,
 * which restarts those timers and the animation. Configure has to run before Awake, which turns
 * the configured frame names into pictures. Each Update then matches the story bubble, handles a
 * tap, animates and counts towards sleep or the end of washing.
 */
#include "customers/bachan.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/ClassWide.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "customers/StoryProgress.h"
#include "customers/baseCustomer.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/SpriteRenderer.h"
#include "food/foodTimer.h"
#include "guidance/effectManager.h"
#include "presentation/SoundManager.h"

namespace {

// Where the tap spark shows over her.
constexpr float kTapEffectY = 80;
constexpr float kTapEffectZ = -100;
constexpr engine::Vec3 kStoryBubbleOffset{0, 50, 0};

// These tests rely on the order of STATE: each family must stay a run of three neighbouring
// values.
bool isSleeping(bachan::STATE s) {
  return s >= bachan::STATE::SLEEP0 && s <= bachan::STATE::SLEEP2;
}
bool isIdle(bachan::STATE s) { return s >= bachan::STATE::IDLE0 && s <= bachan::STATE::IDLE2; }
bool isDrinking(bachan::STATE s) {
  return s >= bachan::STATE::DRINK0 && s <= bachan::STATE::DRINK2;
}

// The spot 0..2 of a state of one of the three families starting at `first`.
bachan::STATE AtSpot(bachan::STATE first, int spot) {
  // SLEEP0 is 4, so spot 2 gives 6, which is SLEEP2; spot 3 would already be DRINK0.
  return static_cast<bachan::STATE>(static_cast<int>(first) + spot);
}

}  // namespace

const char* bachan::StateName(STATE s) {
  static constexpr const char* names[] = {"IDLE0",  "IDLE1",  "IDLE2",  "COOK",
                                          "SLEEP0", "SLEEP1", "SLEEP2", "DRINK0",
                                          "DRINK1", "DRINK2", "WASH",   "MAX"};
  int i = static_cast<int>(s);
  return i >= 0 && i <= stateMax ? names[i] : "?";
}

void bachan::Configure(engine::Config& config, engine::SceneLinks& links) {
  config.Read("sleepStart", sleepStart);
  config.Read("washFinish", washFinish);
  // An empty list is accepted and leaves her where she is. Otherwise there must be 11 entries,
  // since ChangeState indexes the list by state value.
  const size_t positions = engine::LinkEach(config, links, "positionList", positionList);
  if (positions != 0 && positions != static_cast<size_t>(stateMax))
    config.Error("positionList", "needs " + std::to_string(stateMax) + " positions, one per state");
  engine::Link(config, links, "storyRequest", storyRequest);

  // Frames are resource names, turned into pictures when she wakes; an order may replace the
  // built-in one, as long as it names frames she has.
  auto readFrames = [&](const char* field, std::vector<std::string>& names) {
    config.Read(field, names);
  };
  readFrames("cookAnim", frameNames_[0]);
  readFrames("idelAnim", frameNames_[1]);
  readFrames("sleepAnim", frameNames_[2]);
  readFrames("drinkAnim", frameNames_[3]);
  readFrames("washAnim", frameNames_[4]);
  // An absent or empty field keeps the built-in order. So does a wrong length or a bad frame
  // number, because nothing is copied until every value has passed. With no frames configured
  // there is no upper limit to check.
  auto readOrder = [&](const char* field, std::array<int, animOrderLength>& order, size_t frames) {
    std::vector<int> values;
    config.Read(field, values);
    if (values.empty()) return;
    if (values.size() != order.size()) return config.Error(field, "needs 16 frame numbers");
    for (int v : values)
      if (v < 1 || (frames > 0 && static_cast<size_t>(v) > frames))
        return config.Error(field,
                            "frame " + std::to_string(v) + " is not one of the activity's frames");
    std::copy(values.begin(), values.end(), order.begin());
  };
  // The orders are read after the frame names, whose counts set the highest number allowed: with 7
  // cook frames, 8 is refused.
  readOrder("cookAnimIndex", cookAnimIndex, frameNames_[0].size());
  readOrder("idleAnimIndex", idleAnimIndex, frameNames_[1].size());
  readOrder("sleepAnimIndex", sleepAnimIndex, frameNames_[2].size());
  readOrder("drinkAnimIndex", drinkAnimIndex, frameNames_[3].size());
  readOrder("washAnimIndex", washAnimIndex, frameNames_[4].size());
}

void bachan::Awake() {
  engine::Resources& resources = world().resources();
  // This sequence must match frameNames_ (cook, idle, sleep, drink, wash), or an activity would
  // play another one's pictures.
  std::vector<engine::Sprite>* lists[] = {&cookAnim, &idelAnim, &sleepAnim, &drinkAnim, &washAnim};
  for (size_t a = 0; a < frameNames_.size(); ++a)
    for (const std::string& name : frameNames_[a]) lists[a]->push_back(resources.GetSprite(name));
  RegisterInspection();
}

void bachan::RegisterMessages(engine::MessageTable& table) {
  table.On(foodTimer::kToCook, [this] { ChangeState(STATE::COOK); });
  table.On(foodTimer::kToIdle, [this] { toIdle(); });
  // Start reads this flag, so the message has to arrive before Start to keep her at the stove.
  table.On(foodTimer::kOnIsFoodTimer, [this] { isFoodTimer = true; });
}

void bachan::RemapReferences(const engine::CloneMap& map) {
  // Every Ref she holds passes through the map; a new Ref field needs its line here as well.
  for (auto& p : positionList) map.Remap(p);
  map.Remap(storyRequest);
  map.Remap(storyRequestData);
  map.Remap(material);
}

void bachan::Start() {
  material = gameObject()->GetComponent<engine::SpriteRenderer>();
  // A restored cooking queue has already sent her to the stove.
  if (!isFoodTimer) ChangeState(STATE::DRINK1);
  ShowFrame();
}

// Entering the current state again also restarts its timers and animation. The cooking sound is
// the exception: it plays only when she comes from another state.
void bachan::ChangeState(STATE s) {
  if (s == STATE::COOK && state != STATE::COOK) {
    if (SoundManager* sound = scriptManager::Get<SoundManager>(world()))
      sound->PlaySpecialSE(SoundManager::SE::COOK);
  }
  // She never leaves the stove to wash up.
  if (s == STATE::WASH && state == STATE::COOK) return;
  sleepTime = 0;
  washTime = 0;
  state = s;
  size_t i = static_cast<size_t>(s);
  // Without a position for this state she keeps the place she had.
  if (i < positionList.size() && positionList[i])
    gameObject()->SetPosition(positionList[i]->position());
  animIndex = 0;
  animTime = 0;
  if (s == STATE::WASH) PlaySE(world(), SoundManager::SE::WASH);
}

// A further payment while she washes must not reset washTime, so the state is left alone.
void bachan::toWash() {
  if (state != STATE::WASH) ChangeState(STATE::WASH);
}

// Her spot is carried over as the offset within the family: DRINK1 minus DRINK0 is 1, which gives
// SLEEP1. Any state outside idling and drinking leads to IDLE0 instead.
void bachan::toSleep() {
  sleepTime = 0;
  if (isIdle(state))
    ChangeState(AtSpot(STATE::SLEEP0, static_cast<int>(state) - static_cast<int>(STATE::IDLE0)));
  else if (isDrinking(state))
    ChangeState(AtSpot(STATE::SLEEP0, static_cast<int>(state) - static_cast<int>(STATE::DRINK0)));
  else
    ChangeState(STATE::IDLE0);
}

// She stays at the spot she was at (the stove counts as spot 1, the sink as spot 0) and has a
// cup of tea half of the time, a little more often after washing up.
void bachan::toIdle() {
  int spot = 0;
  int drinkChance = 50;
  switch (state) {
    case STATE::IDLE1:
    case STATE::SLEEP1:
    case STATE::DRINK1:
    case STATE::COOK:
      spot = 1;
      break;
    case STATE::IDLE2:
    case STATE::SLEEP2:
    case STATE::DRINK2:
      spot = 2;
      break;
    case STATE::WASH:
      drinkChance = 60;
      break;
    default:
      break;
  }
  bool drinks = world().random().Range(0, 100) < drinkChance;
  ChangeState(AtSpot(drinks ? STATE::DRINK0 : STATE::IDLE0, spot));
}

void bachan::toCook() { ChangeState(STATE::COOK); }

void bachan::CreateStoryHukidashi() {
  // FollowMainStory calls this on each frame while the chapter is new, so an existing bubble has
  // to end it here.
  if (storyRequestData) return;
  if (!storyRequest) {
    engine::Log::Error("おばあちゃんの話の吹き出しのひな形がありません。");
    return;
  }
  engine::GameObject* bubble = world().Instantiate(storyRequest.get(), gameObject());
  bubble->SetPosition(gameObject()->position() + kStoryBubbleOffset);
  bubble->localRotation = 0;
  storyRequestData = bubble;
  bubble->SendMessage(baseCustomer::kSetCustomerIndex, mainStoryIndex);
}

// The bubble is matched before the tap, so it stays up to date even on a frame that a refused
// hurry cuts short.
void bachan::Update() {
  FollowMainStory();
  if (!HandleTap()) return;
  Animate();
  float dt = world().time().deltaTime;
  if (isIdle(state) || isDrinking(state)) {
    sleepTime += dt;
    if (sleepTime >= sleepStart) toSleep();
  } else if (state == STATE::WASH) {
    washTime += dt;
    if (washTime >= washFinish) toIdle();
  }
}

// The main story's bubble is over her head exactly while its next chapter is new.
void bachan::FollowMainStory() {
  const StoryProgress* events = scriptManager::Get<StoryProgress>(world());
  if (!events) return;
  if (events->isNew(mainStoryIndex)) {
    CreateStoryHukidashi();
  } else if (engine::GameObject* bubble = storyRequestData.get()) {
    world().Destroy(bubble);
    // An empty reference lets CreateStoryHukidashi make a bubble for the next new chapter.
    storyRequestData = nullptr;
  }
}

// A touch that starts on her this frame, not on something drawn over her (her own bubble, a
// window, the walk-through's panels).
bool bachan::Tapped() {
  engine::Input& input = world().input();
  return input.GetPointerDown() &&
         world().eventSystem().RaycastTopmost(world(), input.pointerWorld()) == gameObject();
}

// Only sleeping and cooking respond to a tap; in other states it is ignored and the frame goes on.
bool bachan::HandleTap() {
  if (!Tapped()) return true;
  if (isSleeping(state)) {
    if (effectManager* effects = scriptManager::Get<effectManager>(world()))
      effects->EntryCharTapEffect(gameObject(), kTapEffectY, kTapEffectZ);
    toIdle();
  } else if (state == STATE::COOK) {
    // Tested before the spark, the hurry and the sound, so a refused tap shows nothing. Returning
    // false also holds her animation for this frame.
    if (classWide(world()).bachan.isStoryStop || classWide(world()).gameManager.windowOpen > 0)
      return false;
    if (effectManager* effects = scriptManager::Get<effectManager>(world()))
      effects->EntryCharTapEffect(gameObject(), kTapEffectY, kTapEffectZ);
    if (engine::GameObject* queue = world().Find(foodTimer::kObjectName))
      if (foodTimer* cooking = queue->GetComponent<foodTimer>()) cooking->HurryUp();
    PlaySE(world(), SoundManager::SE::BUSY_TAP);
  }
  return true;
}

void bachan::Animate() {
  animTime += world().time().deltaTime;
  // At most one entry advances per frame and the surplus time is dropped, so a round of 16 entries
  // takes at least 2.4 seconds.
  if (animTime >= animSpeed) {
    animTime = 0;
    if (++animIndex >= animOrderLength) animIndex = 0;
  }
  ShowFrame();
}

// The comma expressions set `order` and return the pictures together, so both belong to the same
// activity. MAX returns null and leaves `order` untouched.
const std::vector<engine::Sprite>* bachan::Frames(
    const std::array<int, animOrderLength>*& order) const {
  if (state == STATE::COOK) return order = &cookAnimIndex, &cookAnim;
  if (isIdle(state)) return order = &idleAnimIndex, &idelAnim;
  if (isSleeping(state)) return order = &sleepAnimIndex, &sleepAnim;
  if (isDrinking(state)) return order = &drinkAnimIndex, &drinkAnim;
  if (state == STATE::WASH) return order = &washAnimIndex, &washAnim;
  return nullptr;
}

void bachan::ShowFrame() {
  const std::array<int, animOrderLength>* order = nullptr;
  const std::vector<engine::Sprite>* frames = Frames(order);
  if (!material || !frames) return;
  // Orders count from 1, so entry 3 picks index 2. The check below keeps the old picture when the
  // list is too short.
  size_t frame = static_cast<size_t>((*order)[static_cast<size_t>(animIndex)] - 1);
  if (frame < frames->size()) material->sprite = (*frames)[frame];
}

void bachan::RegisterInspection() {
  world().inspector().AddSnapshot("bachan", this, [this] {
    engine::Vec3 at = gameObject()->position();
    return nlohmann::json{{"state", StateName(state)},
                          {"position", {at.x, at.y}},
                          {"sleepTime", sleepTime},
                          {"washTime", washTime},
                          {"storyBubble", static_cast<bool>(storyRequestData)},
                          {"isStoryStop", classWide(world()).bachan.isStoryStop}};
  });
}
