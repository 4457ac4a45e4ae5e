#include "food/foodTimer.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/ClassWide.h"
#include "core/PreferenceStore.h"
#include "core/StoredValue.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "food/foodManager.h"
#include "food/foodStockManager.h"
#include "food/foodWindow.h"
#include "presentation/SoundManager.h"

namespace {

// Keys of the saved queue: the prefixes take the queue position.
constexpr const char* kStackKey = "foodTimerStack";
constexpr const char* kDoubleXPKey = "isDoubleXPList";
constexpr const char* kCountKey = "foodTimerStackCount";
constexpr const char* kCookTimeKey = "foodTimerCookTime";

constexpr const char* kFoodWindow = foodWindow::kObjectName;
constexpr const char* kSetFoodStockImage = foodWindow::kSetFoodStockImage;
constexpr const char* kHurryUp = "HurryUp";

}  // namespace

void foodTimer::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "needle", needle);
  engine::Link(config, links, "gauge", gauge);
  engine::Link(config, links, "stackText", stackText);
}

void foodTimer::RegisterMessages(engine::MessageTable& table) {
  table.On(kHurryUp, [this] { HurryUp(); });
}

void foodTimer::RemapReferences(const engine::CloneMap& map) {
  map.Remap(needle);
  map.Remap(gauge);
  map.Remap(stackText);
}

void foodTimer::Add(int id, bool isDouble) {
  isDoubleXPList.push_back(isDouble);
  stack.push_back(id);
  if (stack.size() == 1) {
    Init();
    // At the stove she starts the sizzle herself.
    if (engine::GameObject* grandma = world().Find(kBachan)) grandma->SendMessage(kToCook);
  }
  ShowStackNum();
}

void foodTimer::Clear() {
  stack.clear();
  isDoubleXPList.clear();
}

void foodTimer::Init() {
  isCooking = true;
  foodID = stack.front();
  isDoubleXP = isDoubleXPList.front();
  cookTime = 0;
  // The time is fixed now: fever starting or ending later does not change this batch.
  gameManager* game = scriptManager::Get<gameManager>(world());
  if (game && game->isFeverMode) {
    cookFinishTime = 1 / gameManager::feverSpeedRate;
  } else if (foodManager* foods = scriptManager::Get<foodManager>(world())) {
    cookFinishTime = foods->GetTime(foodID);
  }
  ShowGauge(0);
}

int foodTimer::GetFoodID(int index) const {
  return index >= 0 && index < GetStackNum() ? stack[static_cast<size_t>(index)] : -1;
}

void foodTimer::Update() {
  if (!isCooking || StandsStill()) return;
  auto progress = [this] {
    return cookFinishTime > 0 ? std::min(cookTime / cookFinishTime, 1.f) : 1.f;
  };
  TurnNeedle(progress());
  cookTime += world().time().deltaTime;
  ShowGauge(progress());
  if (cookTime >= cookFinishTime) FinishBatch();
}

// Cooking waits behind every open window and behind a story scene.
bool foodTimer::StandsStill() {
  return classWide(world()).gameManager.windowOpen > 0 || classWide(world()).bachan.isStoryStop;
}

// The needle sweeps clockwise: half a turn by the half-way point, then on to one degree short
// of the full turn when the batch is done.
void foodTimer::TurnNeedle(float progress) {
  if (!needle) return;
  needle->localRotation =
      progress < 0.5f ? -180.f * (2 * progress) : -180.f - 179.f * (2 * (progress - 0.5f));
}

// The bar grows from its left end: its centre moves right by half of what it gains.
void foodTimer::ShowGauge(float progress) {
  if (!gauge) return;
  engine::GameObject* bar = gauge->gameObject();
  float width = progress * gaugeLength;
  bar->size = {width, gaugeHeight};
  bar->localPosition.x = (width - gaugeLength) * 0.5f;
}

void foodTimer::ShowStackNum() {
  if (stackText) stackText->text = std::to_string(stack.size());
}

void foodTimer::FinishBatch() {
  isCooking = false;
  // The batch leaves the queue before it goes into the stock, so nothing that reads both the
  // stock and the queue (the look-ahead of an order) counts it twice.
  int done = stack.front();
  bool doubled = isDoubleXPList.front();
  stack.erase(stack.begin());
  isDoubleXPList.erase(isDoubleXPList.begin());
  if (foodStockManager* stock = scriptManager::Get<foodStockManager>(world()))
    stock->AddStock(done);
  if (foodManager* foods = scriptManager::Get<foodManager>(world()))
    foods->AddFoodExp(done, doubled);
  if (engine::GameObject* list = world().Find(kFoodWindow)) list->SendMessage(kSetFoodStockImage);
  ShowStackNum();
  if (!stack.empty()) {
    Init();
    return;
  }
  if (engine::GameObject* grandma = world().Find(kBachan)) grandma->SendMessage(kToIdle);
  if (SoundManager* sound = scriptManager::Get<SoundManager>(world())) sound->StopSpecialSE();
  world().DestroyImmediate(gameObject());
}

void foodTimer::Save() const {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  for (size_t i = 0; i < stack.size(); ++i) {
    std::string n = std::to_string(i);
    prefs.SetInt(kStackKey + n, stack[i]);
    StoredValue::SetBool(prefs, kDoubleXPKey + n, isDoubleXPList[i]);
  }
  prefs.SetInt(kCountKey, GetStackNum());
  prefs.SetFloat(kCookTimeKey, cookTime);
}

void foodTimer::Load() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  int count = StoredValue::GetInt(prefs, kCountKey, 0, std::numeric_limits<int>::max()).value_or(0);
  for (int i = 0; i < count; ++i) {
    std::string key = kStackKey + std::to_string(i);
    // A damaged store: what was read so far is kept, nothing is made up.
    if (!prefs.HasKey(key)) {
      engine::Log::Warning("調理の記録が途中までしか読めません（" + key +
                           " がありません）。読めた分だけ続けます。");
      break;
    }
    int id = prefs.GetInt(key);
    if (id < 0 || id >= foodManager::FOODMAX) {
      engine::Log::Warning("調理の記録 " + key + " の料理 " + std::to_string(id) +
                           " は献立にないため、飛ばします。");
      continue;
    }
    Add(id, StoredValue::GetBool(prefs, kDoubleXPKey + std::to_string(i)).value_or(false));
    if (engine::GameObject* grandma = world().Find(kBachan)) grandma->SendMessage(kOnIsFoodTimer);
  }
  // The batch at the front has cooked for no less than nothing and no longer than it takes.
  if (isCooking)
    cookTime = StoredValue::GetFloat(prefs, kCookTimeKey, 0, cookFinishTime).value_or(0);
}
