#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class Image;
class SceneLinks;
class Text;
}  // namespace engine

// The cooking queue: ordered batches, first in first out, cooked one at a time while the
// grandmother stands at the stove. It shows a clock needle, a progress gauge and the number of
// batches waiting. A finished batch goes into the stock and gives its dish experience. The
// queue object exists only while something is queued (the stock manager creates it and names
// it "foodTimer"); it destroys itself when its last batch is done.
class foodTimer : public engine::Behaviour<foodTimer> {
 public:
  static constexpr const char* kObjectName = "foodTimer";
  // The grandmother at the stove and what the queue tells her: go to the stove, leave it, and
  // (after a restored queue) that she is already there.
  static constexpr const char* kBachan = "bachan";
  static constexpr const char* kToCook = "toCook";
  static constexpr const char* kToIdle = "toIdle";
  static constexpr const char* kOnIsFoodTimer = "OnIsFoodTimer";
  static constexpr float gaugeLength = 41;
  static constexpr float gaugeHeight = 7;
  static constexpr float hurrySeconds = 0.5f;

  // The batch now cooking.
  int foodID = -1;
  float cookTime = 0;
  float cookFinishTime = 3;
  bool isCooking = false;
  bool isDoubleXP = false;

  // What the clock shows: the needle turns, the gauge grows from its left end, the label
  // counts the batches queued (the one cooking included).
  engine::Ref<engine::GameObject> needle;
  engine::Ref<engine::Image> gauge;
  engine::Ref<engine::Text> stackText;

  // The queue; element 0 is the batch cooking. The two lists stay parallel.
  std::vector<int> stack;
  std::vector<bool> isDoubleXPList;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Queue operations.
  void Add(int id, bool isDouble);
  void Clear();
  void Init();
  // A tap on the cooking grandmother brings the batch half a second closer.
  void HurryUp() { cookTime += hurrySeconds; }
  int GetStackNum() const { return static_cast<int>(stack.size()); }
  int GetFoodID(int index) const;

  // The saved queue, written and read through the stock manager's save and load.
  void Save() const;
  void Load();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  bool StandsStill();
  void TurnNeedle(float progress);
  void ShowGauge(float progress);
  void ShowStackNum();
  void FinishBatch();
};
