#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// Short visual effects over the game, each a copy of one of the configured templates. Up to 20
// ordinary effects live at once; the tap spark, the two emotion marks of a conversation and the
// tutorial's pointer are kept apart. Each effect goes as soon as its animation or particles end.
class effectManager : public engine::Behaviour<effectManager> {
 public:
  static constexpr const char* kObjectName = "effectManager";
  // Messages other objects may send to "effectManager" instead of calling it.
  static constexpr const char* kEntryEffect = "EntryEffect";  // int: template
  static constexpr const char* kEntryFullRecover = "EntryFullRecover";
  static constexpr const char* kEntryTutorialEffect = "EntryTutorialEffect";  // int: step
  static constexpr const char* kDeleteTutorialEffect = "DeleteTutorialEffect";
  static constexpr int nowEffectMax = 20;  // slots of ordinary effects
  static constexpr int effectMax = 11;
  static constexpr float kTapEffectLife = 2;

  // Templates by index of `effectList`.
  static constexpr int kCharTap = 7;
  static constexpr int kSatisfaction = 11;
  static constexpr int kAddFood = 12;
  static constexpr int kHungry = 13;
  static constexpr int kAddBuild = 19;
  static constexpr int kFullRecover = 23;
  static constexpr int kWorriedEmote = 4;  // drawn on the speaker's portrait
  static constexpr float kFlashZ = -1500;

  // Scene objects the effects are attached to.
  static constexpr const char* kCanvasEffect = "canvasEffect";
  // The marks over the floor's characters (tap spark, heart, hunger) are drawn with the floor,
  // under every window.
  static constexpr const char* kFloorEffect = "floorEffect";
  static constexpr const char* kCanvasEffectReverse = "canvasEffectReverse";
  static constexpr const char* kLeftFace = "leftFace";
  static constexpr const char* kRightFace = "rightFace";

  // Effects that end with a particle system on a child rather than on themselves.
  static constexpr const char* kLifePoint = "Effe_LifePoint(Clone)";
  static constexpr const char* kLifePointParticle = "Effe_LifePoint_particle";
  static constexpr const char* kLevelUpShop = "Effe_LevelUP_shop(Clone)";
  static constexpr const char* kLevelUpShopParticle = "Effe_LevelUP_shop_particle";
  // The animation clip of the full-recovery effect, restarted when it is shown.
  static constexpr const char* kFillStamina = "Effe_FillStamina";

  std::vector<engine::Ref<engine::GameObject>> effectList;  // configured templates
  std::array<engine::Ref<engine::GameObject>, 2> nowEmote;  // left (0) and right (1) mark
  engine::Ref<engine::GameObject> charTapEffect;
  float charTapEffectTime = 0;
  std::array<engine::Ref<engine::GameObject>, nowEffectMax> nowEffect;
  engine::Ref<engine::GameObject> tutorialEffect;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  // Removes what has finished.
  void Update() override;

  // The tap spark over a character (one at a time, 2 s).
  void EntryCharTapEffect(engine::GameObject* chara, float offsetY, float z);
  // Ordinary effects: each takes a free slot, and without one nothing is shown.
  // The heart over a customer served a favourite; null when none could be shown.
  engine::GameObject* EntrySatisfactionEffect(engine::GameObject* chara, float offsetX,
                                              float offsetY, float z);
  void EntryHungryEffect(engine::GameObject* chara, float offsetX, float offsetY, float z);
  void EntryAddFoodEffect(engine::Vec3 pos);
  void EntryAddBuildEffect(engine::Vec3 pos);
  void EntryEffect(int index);
  void EntryFullRecover();
  // The emotion mark of a conversation line: side 0 left, 1 right; it replaces the side's mark.
  void EntryEmotion(int index, int side);
  // The tutorial's pointer for a step of the walk-through (none for steps without one).
  void EntryTutorialEffect(int sceneID);
  void DeleteTutorialEffect();

  // The template of a walk-through step, -1 for none.
  static int TutorialTemplate(int sceneID);

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  bool canEntry() const;
  void AddEffect(engine::GameObject* effect);
  // The template of that index; logged and null when the list has none.
  const engine::GameObject* Template(int index) const;
  // A copy of a template under `parent` (none: where the template has it), its animations
  // playing.
  engine::GameObject* Spawn(const engine::GameObject* original, engine::GameObject* parent);
  // A copy of template `index` where the template has it, or at the scene position `at`.
  engine::GameObject* Create(int index);
  engine::GameObject* CreateAt(int index, engine::Vec3 at);
  engine::GameObject* CreateOnFloor(int index, engine::Vec3 at);
  bool IsFinished(const engine::GameObject& effect) const;
  void Remove(engine::Ref<engine::GameObject>& effect);
  void RegisterInspection();
};
