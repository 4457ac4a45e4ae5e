#pragma once

#include <array>
#include <string>
#include <vector>

#include "customers/StoryProgress.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "food/foodTimer.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class SpriteRenderer;
class SceneLinks;
}  // namespace engine

// The grandmother behind the counter. She cooks while the cooking queue runs, washes up after
// each payment, otherwise idles or sips tea at one of three spots and dozes off after a few
// quiet seconds. A tap wakes her, and a tap while she cooks hurries the batch on the stove.
// She carries the main story's bubble while a new chapter waits, and owns the pause that
// freezes the diner while a new story conversation plays.
class bachan : public engine::Behaviour<bachan> {
 public:
  enum class STATE {
    IDLE0 = 0,
    IDLE1,
    IDLE2,
    COOK,
    SLEEP0,
    SLEEP1,
    SLEEP2,
    DRINK0,
    DRINK1,
    DRINK2,
    WASH,
    MAX
  };
  static constexpr int stateMax = static_cast<int>(STATE::MAX);

  static constexpr const char* kObjectName = foodTimer::kBachan;

  static constexpr float animSpeed = 0.15f;
  static constexpr int animOrderLength = 16;
  static constexpr int cookAnimMax = 7;
  static constexpr int idleAnimMax = 4;
  static constexpr int sleepAnimMax = 4;
  static constexpr int drinkAnimMax = 6;
  // Our washing art has seven frames, as the washing order runs up to frame 7.
  static constexpr int washAnimMax = 7;
  // The character index of the main story in the story progress.
  static constexpr int mainStoryIndex = StoryProgress::mainStoryID;

  STATE state = STATE::DRINK1;
  float sleepTime = 0;
  float sleepStart = 5;
  float washTime = 0;
  float washFinish = 5;
  // Where she stands in each state, indexed by the state value.
  std::vector<engine::Ref<engine::GameObject>> positionList;

  // Flip-book frames per activity and the order they play in (1-based frame numbers, one
  // entry per animSpeed seconds).
  int animIndex = 0;
  float animTime = 0;
  std::vector<engine::Sprite> cookAnim, idelAnim, sleepAnim, drinkAnim, washAnim;
  std::array<int, animOrderLength> cookAnimIndex{1, 2, 3, 4, 5, 6, 7, 2, 1, 2, 1, 2, 1, 2, 1, 2};
  std::array<int, animOrderLength> idleAnimIndex{1, 1, 2, 2, 3, 3, 2, 2, 4, 4, 2, 2, 3, 3, 2, 2};
  std::array<int, animOrderLength> sleepAnimIndex{1, 4, 4, 1, 1, 2, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2};
  std::array<int, animOrderLength> drinkAnimIndex{1, 1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 5, 4, 3, 2};
  std::array<int, animOrderLength> washAnimIndex{1, 2, 3, 4, 5, 6, 7, 2, 1, 2, 1, 2, 1, 2, 1, 2};
  // Her picture: each frame is set as its sprite.
  engine::Ref<engine::SpriteRenderer> material;

  // A saved cooking queue was restored and has already sent her to the stove.
  bool isFoodTimer = false;
  // The story bubble template and the bubble she carries now.
  engine::Ref<engine::GameObject> storyRequest;
  engine::Ref<engine::GameObject> storyRequestData;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // State changes.
  void ChangeState(STATE s);
  void toWash();
  void toSleep();
  void toIdle();
  void toCook();
  STATE GetState() const { return state; }
  static const char* StateName(STATE s);

  // The main story's bubble over her head, unless she carries one already.
  void CreateStoryHukidashi();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  bool Tapped();
  // Returns false when the tap ends her frame (a hurry refused behind a window or a story).
  bool HandleTap();
  void FollowMainStory();
  void Animate();
  void ShowFrame();
  const std::vector<engine::Sprite>* Frames(const std::array<int, animOrderLength>*& order) const;
  void RegisterInspection();

  // The configured frame names per activity (cook, idle, sleep, drink, wash).
  std::array<std::vector<std::string>, 5> frameNames_;
};
