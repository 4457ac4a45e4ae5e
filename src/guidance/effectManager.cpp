/*
 * Makes effects from the configured templates, keeps track of them and removes them when they end.
 * Template looks an index up, Spawn copies it and starts idle animations, and Create, CreateAt and
 * CreateOnFloor add placement. Ordinary effects then go into a free slot of nowEffect, while the
 * tap spark, emotion marks and tutorial pointer have references of their own and need no slot.
 * Update polls the slots, the marks and the spark each frame; the tutorial pointer stays until it
 * is replaced or deleted. An effect held by none of these references would not be cleaned up here.
 */
#include "guidance/effectManager.h"

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteAnimation.h"
#include "guidance/IntCommand.h"

namespace {

// Where the worried mark sits on the speaker's portrait, left and right.
constexpr engine::Vec3 kWorriedOnFace[2] = {{136, 180, 0}, {144, 180, 0}};

// Effects whose end is told by the particles of a child.
struct ChildParticles {
  const char* effect;
  const char* child;
};
// Compared with the copy's full name, "(Clone)" included, so renaming a template or its particle
// child means changing these constants as well.
constexpr ChildParticles kChildParticles[] = {
    {effectManager::kLifePoint, effectManager::kLifePointParticle},
    {effectManager::kLevelUpShop, effectManager::kLevelUpShopParticle},
};

// The marks over a character need it; a caller without one has a fault worth a line.
bool HasCharacter(const engine::GameObject* chara) {
  // Callers test this before they read the character's position or touch an existing effect.
  if (!chara)
    engine::Log::Error("effectManager: an effect over a character was asked for without one");
  return chara != nullptr;
}

bool ParticlesEnded(const engine::GameObject* object) {
  // A missing object or particle system counts as not ended, so an effect is not removed merely
  // because there is nothing to measure.
  const auto* particles = object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
  return particles && !particles->IsAlive();
}

}  // namespace

void effectManager::Configure(engine::Config& config, engine::SceneLinks& links) {
  // Templates are addressed by their place in this list, so its order must agree with the index
  // constants: the full-recovery effect, index 23, needs at least 24 entries.
  engine::LinkEach(config, links, "effectList", effectList);
}

void effectManager::Awake() {
  for (auto& slot : nowEffect) slot = nullptr;
  RegisterInspection();
}

void effectManager::RegisterMessages(engine::MessageTable& table) {
  table.OnInt(kEntryEffect, [this](int index) { EntryEffect(index); });
  table.On(kEntryFullRecover, [this] { EntryFullRecover(); });
  table.OnInt(kEntryTutorialEffect, [this](int sceneID) { EntryTutorialEffect(sceneID); });
  table.On(kDeleteTutorialEffect, [this] { DeleteTutorialEffect(); });
}

// Steps may share a pointer: 4 and 9 both give template 16, 6 and 7 both give 17. A step not named
// here, such as 5, gives -1.
int effectManager::TutorialTemplate(int sceneID) {
  switch (sceneID) {
    case 2:
      return 14;
    case 3:
      return 15;
    case 4:
    case 9:
      return 16;
    case 6:
    case 7:
      return 17;
    case 8:
      return 18;
    default:
      return -1;
  }
}

const engine::GameObject* effectManager::Template(int index) const {
  // The range is tested before the entry is read, and an empty entry is treated like a missing
  // one. Callers have to handle null.
  if (index >= 0 && index < static_cast<int>(effectList.size()) &&
      effectList[static_cast<size_t>(index)])
    return effectList[static_cast<size_t>(index)].get();
  engine::Log::Error("effectManager: there is no effect template " + std::to_string(index));
  return nullptr;
}

engine::GameObject* effectManager::Spawn(const engine::GameObject* original,
                                         engine::GameObject* parent) {
  engine::GameObject* effect = world().Instantiate(original, parent);
  // An effect plays as it appears: an animation its template left idle starts on its first
  // clip, as an animator starts in its default state.
  for (auto* animation : effect->GetComponentsInChildren<engine::SpriteAnimation>())
    if (animation->clipName().empty() && !animation->clips.empty())
      animation->Play(animation->clips.front().name);
  return effect;
}

engine::GameObject* effectManager::Create(int index) {
  const engine::GameObject* original = Template(index);
  return original ? Spawn(original, nullptr) : nullptr;
}

engine::GameObject* effectManager::CreateAt(int index, engine::Vec3 at) {
  engine::GameObject* effect = Create(index);
  if (effect) {
    // The position is the scene's, not the parent's, and the template's own rotation is dropped.
    effect->SetPosition(at);
    effect->localRotation = 0;
  }
  return effect;
}

// Asked before a copy is made, because AddEffect has no way to refuse one.
bool effectManager::canEntry() const {
  for (const auto& slot : nowEffect)
    if (!slot) return true;
  return false;
}

// Null is accepted, so the result of a failed creation can be passed straight in. With every slot
// taken the effect would stay in the scene untracked, hence the canEntry test in the callers.
void effectManager::AddEffect(engine::GameObject* effect) {
  if (!effect) return;
  for (auto& slot : nowEffect)
    if (!slot) {
      slot = effect;
      return;
    }
}

void effectManager::EntryCharTapEffect(engine::GameObject* chara, float offsetY, float z) {
  if (!HasCharacter(chara)) return;
  // The old spark goes first, so quick taps show one spark and restart its 2 seconds. It takes no
  // slot and appears even when all 20 are in use.
  Remove(charTapEffect);
  engine::Vec3 at = chara->position();
  charTapEffect = CreateOnFloor(kCharTap, {at.x, at.y + offsetY, z});
  charTapEffectTime = kTapEffectLife;
}

engine::GameObject* effectManager::CreateOnFloor(int index, engine::Vec3 at) {
  engine::GameObject* effect = CreateAt(index, at);
  if (!effect) return nullptr;
  // Placed in the scene first and attached afterwards; without the floor object the effect simply
  // stays unattached.
  if (engine::GameObject* floor = world().Find(kFloorEffect)) effect->SetParent(floor, true);
  return effect;
}

engine::GameObject* effectManager::EntrySatisfactionEffect(engine::GameObject* chara, float offsetX,
                                                           float offsetY, float z) {
  if (!HasCharacter(chara) || !canEntry()) return nullptr;
  engine::Vec3 at = chara->position();
  engine::GameObject* effect = CreateOnFloor(kSatisfaction, {at.x + offsetX, at.y + offsetY, z});
  AddEffect(effect);
  return effect;
}

void effectManager::EntryHungryEffect(engine::GameObject* chara, float offsetX, float offsetY,
                                      float z) {
  if (!HasCharacter(chara) || !canEntry()) return;
  engine::Vec3 at = chara->position();
  AddEffect(CreateOnFloor(kHungry, {at.x + offsetX, at.y + offsetY, z}));
}

void effectManager::EntryAddFoodEffect(engine::Vec3 pos) {
  if (!canEntry()) return engine::Log::Info("エフェクトを追加できません");
  // The caller's z is ignored: a position of (100, 200, 0) puts the flash at (100, 200, -1500).
  AddEffect(CreateAt(kAddFood, {pos.x, pos.y, kFlashZ}));
}

void effectManager::EntryAddBuildEffect(engine::Vec3 pos) {
  if (!canEntry()) return;
  AddEffect(CreateAt(kAddBuild, {pos.x, pos.y, kFlashZ}));
}

void effectManager::EntryEffect(int index) {
  if (!canEntry()) return;
  AddEffect(Create(index));
}

void effectManager::EntryFullRecover() {
  if (!canEntry()) return;
  engine::GameObject* effect = Create(kFullRecover);
  if (!effect) return;
  if (engine::GameObject* canvas = world().Find(kCanvasEffect)) effect->SetParent(canvas, true);
  // Spawn may already have started this clip, so it is played again from here once the effect
  // hangs under its canvas. Any other clip is left as it is.
  if (auto* animation = effect->GetComponent<engine::SpriteAnimation>();
      animation && animation->clipName() == kFillStamina)
    animation->Play(kFillStamina, true);
  AddEffect(effect);
}

void effectManager::EntryEmotion(int index, int side) {
  // The side indexes nowEmote and kWorriedOnFace below, so anything but 0 or 1 has to stop here.
  if (side != 0 && side != 1)
    return engine::Log::Error("effectManager: an emotion mark goes on side 0 or 1, not " +
                              std::to_string(side));
  const engine::GameObject* original = Template(index);
  // Tested before the removal, so an unknown index leaves the side's present mark standing.
  if (!original) return;
  Remove(nowEmote[static_cast<size_t>(side)]);
  // Index 4 on side 1 goes under "rightFace" at (144, 180, 0); index 3 on side 1 goes under
  // "canvasEffectReverse" at its template's own place.
  bool onFace = index == kWorriedEmote;
  const char* parentName = onFace ? (side == 0 ? kLeftFace : kRightFace)
                                  : (side == 0 ? kCanvasEffect : kCanvasEffectReverse);
  // A mark keeps its template's layout in its side's space: the right side's canvas mirrors the
  // left one, so one template serves both speakers (the marks with writing have a pre-mirrored
  // copy for the right).
  engine::GameObject* mark = Spawn(original, world().Find(parentName));
  if (onFace) mark->localPosition = kWorriedOnFace[side];
  nowEmote[static_cast<size_t>(side)] = mark;
}

void effectManager::EntryTutorialEffect(int sceneID) {
  // Removed even if the new step has no pointer, so moving from step 4 to step 5 clears the
  // screen.
  Remove(tutorialEffect);
  if (int index = TutorialTemplate(sceneID); index >= 0) tutorialEffect = Create(index);
}

void effectManager::DeleteTutorialEffect() { Remove(tutorialEffect); }

bool effectManager::IsFinished(const engine::GameObject& effect) const {
  // An animation on the effect itself has the last word: its particles are consulted when it has
  // no animation. Animations on children do not count.
  if (const auto* animation = effect.GetComponent<engine::SpriteAnimation>())
    return animation->normalizedTime() >= 1;
  return ParticlesEnded(&effect);
}

// Takes the reference itself, so the slot is free as soon as the object is gone. An empty
// reference is fine.
void effectManager::Remove(engine::Ref<engine::GameObject>& effect) {
  if (effect) world().DestroyImmediate(effect.get());
  effect = nullptr;
}

void effectManager::Update() {
  for (auto& mark : nowEmote)
    if (mark && IsFinished(*mark)) Remove(mark);

  if (charTapEffect) {
    // The spark goes by the clock alone, whatever its animation or particles are doing.
    charTapEffectTime -= world().time().deltaTime;
    if (charTapEffectTime < 0) Remove(charTapEffect);
  }

  for (auto& slot : nowEffect) {
    if (!slot) continue;
    if (IsFinished(*slot)) {
      Remove(slot);
      continue;
    }
    // Reached when the effect's own animation and particles do not report an end; for the two
    // named effects the child's particles may still do so.
    for (const ChildParticles& c : kChildParticles)
      if (slot->name() == c.effect && ParticlesEnded(slot->FindChild(c.child))) {
        Remove(slot);
        // Needed: the slot is empty now, and another round would read the name through it.
        break;
      }
  }
}

void effectManager::RegisterInspection() {
  engine::Inspector& inspector = world().inspector();
  const std::string self = kObjectName;
  AddIntCommand(inspector, this, self + ".EntryEffect", self + ".EntryEffect INDEX", 1,
                [this](const auto& n) { EntryEffect(n[0]); });
  AddIntCommand(inspector, this, self + ".EntryAddFoodEffect", self + ".EntryAddFoodEffect X Y", 2,
                [this](const auto& n) {
                  // The z of 0 is a filler, since the flash depth replaces it.
                  EntryAddFoodEffect({static_cast<float>(n[0]), static_cast<float>(n[1]), 0});
                });
  AddIntCommand(inspector, this, self + ".EntryAddBuildEffect", self + ".EntryAddBuildEffect X Y",
                2, [this](const auto& n) {
                  EntryAddBuildEffect({static_cast<float>(n[0]), static_cast<float>(n[1]), 0});
                });
  AddIntCommand(inspector, this, self + ".EntryFullRecover", self + ".EntryFullRecover", 0,
                [this](const auto&) { EntryFullRecover(); });
  AddIntCommand(inspector, this, self + ".EntryEmotion", self + ".EntryEmotion INDEX SIDE", 2,
                [this](const auto& n) { EntryEmotion(n[0], n[1]); });
  AddIntCommand(inspector, this, self + ".EntryTutorialEffect", self + ".EntryTutorialEffect SCENE",
                1, [this](const auto& n) { EntryTutorialEffect(n[0]); });
  AddIntCommand(inspector, this, self + ".DeleteTutorialEffect", self + ".DeleteTutorialEffect", 0,
                [this](const auto&) { DeleteTutorialEffect(); });
  // The character effects take the name of the object they show over.
  auto onCharacter = [&](const std::string& name, size_t numbers,
                         std::function<void(engine::GameObject*, const std::vector<float>&)> run) {
    // The command outlives this function, so it holds its own copies of run and numbers.
    inspector.AddCommand(
        self + "." + name, this,
        self + "." + name + " OBJECT" + (numbers == 2 ? " OFFSETY Z" : " OFFSETX OFFSETY Z"),
        [this, numbers, run](const std::vector<std::string>& a) -> std::string {
          // Checked before any argument is indexed. EntryCharTapEffect wants 3 arguments, the
          // object's name and 2 numbers; the other two want 4.
          if (a.size() != numbers + 1)
            return "wants an object name and " + std::to_string(numbers) + " numbers";
          engine::GameObject* chara = world().Find(a[0]);
          if (!chara) return "no active object " + a[0];
          std::vector<float> n(numbers);
          for (size_t i = 0; i < numbers; ++i)
            if (!engine::ParseFloatArg(a[i + 1], &n[i]))
              return "'" + a[i + 1] + "' is not a number";
          // Called once the object is found and every number has parsed, so a mistyped command
          // shows nothing.
          run(chara, n);
          return "";
        });
  };
  onCharacter("EntryCharTapEffect", 2,
              [this](engine::GameObject* c, const auto& n) { EntryCharTapEffect(c, n[0], n[1]); });
  onCharacter("EntrySatisfactionEffect", 3, [this](engine::GameObject* c, const auto& n) {
    EntrySatisfactionEffect(c, n[0], n[1], n[2]);
  });
  onCharacter("EntryHungryEffect", 3, [this](engine::GameObject* c, const auto& n) {
    EntryHungryEffect(c, n[0], n[1], n[2]);
  });
}
