/*
 * Checks how effectManager makes effects from its template list, where it puts them and when they
 * go. The tests call the Entry methods or send the matching messages, step the world in frames of
 * 1/30 s, then read the manager's fields and count clones by name. Ordinary effects fill the
 * nowEffect slots, while emotion marks, the tutorial pointer and the tap spark each have a field
 * of their own. The first fixture works on small templates of known length, the second on the
 * templates of the game's scene file.
 */
#include "guidance/effectManager.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "GuidanceWorld.h"
#include "core/scriptManager.h"
#include "engine/LogCapture.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteAnimation.h"
#include "engine/ui/SpriteRenderer.h"
#include "guidance/levelupEffect.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The effect manager with 24 plain templates "effect0".."effect23": each plays one clip of
// half a second that does not loop, and sits at (index, 100). The parents of its effects exist.
class EffectManagerTest : public GuidanceWorld {
 protected:
  EffectManagerTest() {
    canvasEffect = world_.CreateObject(effectManager::kCanvasEffect);
    canvasEffect->localPosition = {5, 5, 0};
    floorEffect = world_.CreateObject(effectManager::kFloorEffect);
    floorEffect->localPosition = {-7, 3, 0};
    reverse = world_.CreateObject(effectManager::kCanvasEffectReverse);
    // The negative x scale mirrors whatever hangs under this object; the emotion marks of side 1
    // are checked against it.
    reverse->localScale = {-1, 1};
    leftFace = world_.CreateObject(effectManager::kLeftFace);
    leftFace->localPosition = {-200, 430, 0};
    rightFace = world_.CreateObject(effectManager::kRightFace);
    rightFace->localPosition = {200, 430, 0};
    effects = world_.CreateObject(effectManager::kObjectName)
                  ->AddComponentConfigured<effectManager>([&](effectManager& m) {
                    for (int i = 0; i < 24; ++i)
                      m.effectList.push_back(Animated("effect" + std::to_string(i), 0.5f, false));
                  });
    // Each template has its own x, so an effect's position tells which template it came from and
    // whether its place was kept.
    for (int i = 0; i < 24; ++i)
      effects->effectList[static_cast<size_t>(i)]->localPosition = {static_cast<float>(i), 100, 0};
    Frames();
  }

  // A template whose clip of two frames lasts `seconds`.
  engine::GameObject* Animated(const std::string& name, float seconds, bool loop) {
    engine::GameObject* t = world_.CreateTemplate(name);
    t->AddComponent<engine::SpriteRenderer>();
    engine::Sprite frame = world_.resources().GetSprite("EFFECT/spark01");
    // Two frames at 2 / seconds frames per second last `seconds`: for 0.5 the rate is 4, and 2 / 4
    // = 0.5 s.
    t->AddComponent<engine::SpriteAnimation>()->clips = {{name, {frame, frame}, 2 / seconds, loop}};
    return t;
  }
  // A template whose particles live half a second, on itself or on a child of that name.
  engine::GameObject* Particles(const std::string& name, const std::string& child = "") {
    engine::GameObject* t = world_.CreateTemplate(name);
    engine::GameObject* holder = child.empty() ? t : world_.CreateObject(child, t);
    auto* p = holder->AddComponent<engine::ParticleSystem>();
    p->burstCount = 3;
    // With nothing emitted beside the burst, no later particle prolongs the effect.
    p->emissionRate = 0;
    p->duration = 0.1f;
    p->lifetime = {0.5f, 0.5f};
    return t;
  }
  // Swaps one entry of the manager's list. Effects already made from the old template are not
  // touched.
  void Use(int index, engine::GameObject* t) {
    effects->effectList[static_cast<size_t>(index)] = t;
  }
  // Counts the occupied entries of nowEffect. A slot whose effect has been destroyed tests false
  // and so counts as free.
  int Slots() {
    int used = 0;
    for (const auto& slot : effects->nowEffect) used += slot ? 1 : 0;
    return used;
  }

  engine::GameObject* canvasEffect = nullptr;
  engine::GameObject* floorEffect = nullptr;
  engine::GameObject* reverse = nullptr;
  engine::GameObject* leftFace = nullptr;
  engine::GameObject* rightFace = nullptr;
  effectManager* effects = nullptr;
};

// The second tap comes 0.5 s after the first. After another 1.9 s the first spark would be 2.4 s
// old, so a clone still present shows that the two seconds run from the last tap; at 2.1 s it has
// to be gone.
TEST_F(EffectManagerTest, OneTapSparkAtATimeThatLivesTwoSecondsFromTheLastTap) {
  engine::GameObject* grandma = world_.CreateObject("bachan");
  grandma->localPosition = {-81, 322, 0};
  effects->EntryCharTapEffect(grandma, 80, -100);
  Run(0.5f);
  effects->EntryCharTapEffect(grandma, 80, -100);
  EXPECT_EQ(Count("effect7(Clone)"), 1);
  // The offset is added to the character's place: y is 322 + 80 = 402. The floor layer's own
  // offset of (-7, 3) must not shift the spark.
  EXPECT_EQ(effects->charTapEffect->position(), (engine::Vec3{-81, 402, -100}));
  EXPECT_EQ(effects->charTapEffect->parent(), floorEffect);
  Run(1.9f);
  EXPECT_EQ(Count("effect7(Clone)"), 1);
  Run(0.2f);
  EXPECT_EQ(Count("effect7(Clone)"), 0);
  EXPECT_EQ(Slots(), 0);
}

TEST_F(EffectManagerTest, TwentyOrdinaryEffectsAtMostTheOthersAreNeverRefused) {
  engine::LogCapture log;
  for (int i = 0; i < 21; ++i) effects->EntryEffect(20);
  EXPECT_EQ(Count("effect20(Clone)"), 20);
  // The marks for hunger, building and food share the limit of 20, so with the slots full they add
  // nothing and the refusal is logged. The emotion mark, the pointer and the tap spark below are
  // made all the same.
  effects->EntryHungryEffect(canvasEffect, -20, 50, -330);
  effects->EntryAddBuildEffect({0, 0, 0});
  effects->EntryAddFoodEffect({0, 0, 0});
  EXPECT_EQ(Count("effect13(Clone)") + Count("effect19(Clone)") + Count("effect12(Clone)"), 0);
  EXPECT_THAT(log.Lines(), Contains("エフェクトを追加できません"));
  effects->EntryEmotion(1, 0);
  effects->EntryTutorialEffect(2);
  effects->EntryCharTapEffect(canvasEffect, 20, -100);
  EXPECT_EQ(Count("effect1(Clone)") + Count("effect14(Clone)") + Count("effect7(Clone)"), 3);

  // Finished effects free their slots at once.
  Run(0.6f);
  EXPECT_EQ(Count("effect20(Clone)"), 0);
  effects->EntryEffect(20);
  EXPECT_EQ(Slots(), 1);
}

// Each case is looked at after 0.4 s, when every effect must still be there, and after 0.8 s, when
// those with an end must be gone. The others must last five seconds more.
TEST_F(EffectManagerTest, EffectsGoWhenTheirAnimationOrParticlesEnd) {
  struct Case {
    const char* what;
    engine::GameObject* effect;
    float ends;  // seconds; 0: stays until it destroys itself
  };
  const Case cases[] = {
      {"a looping animation, after its first pass", Animated("Effe_Loop", 0.5f, true), 0.5f},
      {"particles of its own", Particles("Effe_Sparks"), 0.6f},
      {"the cook point, by its child's particles",
       Particles("Effe_LifePoint", "Effe_LifePoint_particle"), 0.6f},
      {"the shop level, by its child's particles",
       Particles("Effe_LevelUP_shop", "Effe_LevelUP_shop_particle"), 0.6f},
      {"another name with particles on a child", Particles("Effe_Other", "Effe_Other_particle"), 0},
      {"neither animation nor particles", world_.CreateTemplate("Effe_Still"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases go through the same list entry. Slot 0 is free at the start of each because the
    // case before ended with no slot in use.
    Use(20, c.effect);
    effects->EntryEffect(20);
    // The Ref turns false once the object is destroyed, so it can be tested later where a plain
    // pointer would dangle.
    engine::Ref<engine::GameObject> effect = effects->nowEffect[0].get();
    ASSERT_TRUE(effect);
    Run(0.4f);
    EXPECT_TRUE(effect);
    Run(0.4f);
    // Only zero or not zero matters here: ends of 0.5 s and 0.6 s both fall between the two looks.
    if (c.ends > 0) {
      EXPECT_FALSE(effect);
      EXPECT_EQ(Slots(), 0);
      continue;
    }
    Run(5);
    ASSERT_TRUE(effect);
    // An effect the manager does not end by itself must still give its slot back when something
    // else destroys it.
    world_.Destroy(effect.get());
    Frames();
    EXPECT_EQ(Slots(), 0);
  }
}

TEST_F(EffectManagerTest, EachEffectAppearsWhereItsCallerSays) {
  engine::GameObject* customer = world_.CreateObject("customer(Clone)");
  customer->localPosition = {-219, 147, 0};
  struct Case {
    std::function<void()> entry;
    const char* name;
    engine::Vec3 at;  // scene position
    engine::GameObject* parent;
  };
  const Case cases[] = {
      // The marks over the floor's characters keep their place in the floor's layer.
      {[&] { effects->EntryHungryEffect(customer, -20, 50, -330); },
       "effect13(Clone)",
       {-239, 197, -330},
       floorEffect},
      {[&] {
         effects->EntryAddFoodEffect({-63, 293, 0});
       },
       "effect12(Clone)",
       {-63, 293, -1500},
       nullptr},
      {[&] {
         // The z of 7 does not survive: the effect appears at -1500, just as the food effect does
         // with a z of 0.
         effects->EntryAddBuildEffect({51, 355, 7});
       },
       "effect19(Clone)",
       {51, 355, -1500},
       nullptr},
      {[&] { effects->EntryEffect(21); }, "effect21(Clone)", {21, 100, 0}, nullptr},
      // Kept at its scene place under the effect canvas.
      {[&] { effects->EntryFullRecover(); }, "effect23(Clone)", {23, 100, 0}, canvasEffect},
      {[&] { effects->EntrySatisfactionEffect(customer, -10, 80, 0); },
       "effect11(Clone)",
       {-229, 227, 0},
       floorEffect},
  };
  // No frame passes between the entries, so no effect can end in the loop and all six still hold a
  // slot after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.entry();
    engine::GameObject* effect = world_.Find(c.name);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->parent(), c.parent);
    // The scene position is compared, not the one under the parent: effect23 must stay at (23,
    // 100) although its canvas sits at (5, 5).
    EXPECT_EQ(effect->position(), c.at);
    EXPECT_EQ(effect->localRotation, 0);
  }
  EXPECT_EQ(Slots(), 6);
}

// Side 0 hangs under the effect canvas and side 1 under the mirrored object, one mark each. No
// frame passes before the first marks are replaced, so their end is due to the new mark and not to
// their clip.
TEST_F(EffectManagerTest, EmotionMarksOnePerSideLaidOutInTheirSidesSpace) {
  effects->EntryEmotion(1, 0);
  effects->EntryEmotion(2, 1);
  engine::Ref<engine::GameObject> left = effects->nowEmote[0].get(),
                                  right = effects->nowEmote[1].get();
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->parent(), canvasEffect);
  EXPECT_EQ(right->parent(), reverse);
  // The right side mirrors the left: a mark laid out at (2, 100) shows at (-2, 100).
  EXPECT_EQ(right->position(), (engine::Vec3{-2, 100, 0}));
  EXPECT_EQ(right->lossyScale().x, -1);

  // A new mark on side 0 destroys the old one within the call and leaves side 1 alone.
  effects->EntryEmotion(3, 0);
  EXPECT_FALSE(left);
  EXPECT_TRUE(right);
  EXPECT_EQ(Count("effect3(Clone)"), 1);

  // The worried mark sits on the speaker's portrait.
  effects->EntryEmotion(4, 0);
  effects->EntryEmotion(4, 1);
  EXPECT_EQ(effects->nowEmote[0]->parent(), leftFace);
  // These are places relative to the portrait: with the left face at (-200, 430) the mark shows at
  // (-64, 610).
  EXPECT_EQ(effects->nowEmote[0]->localPosition, (engine::Vec3{136, 180, 0}));
  EXPECT_EQ(effects->nowEmote[1]->parent(), rightFace);
  EXPECT_EQ(effects->nowEmote[1]->localPosition, (engine::Vec3{144, 180, 0}));

  Run(0.6f);
  EXPECT_FALSE(effects->nowEmote[0]);
  EXPECT_FALSE(effects->nowEmote[1]);
  EXPECT_EQ(Count("effect4(Clone)"), 0);
}

// With 24 templates the valid indexes are 0 to 23, so 24 is the first one past the end; sides are
// 0 and 1.
TEST_F(EffectManagerTest, BadIndexesAndSidesAreReportedAndChangeNothing) {
  effects->EntryEmotion(1, 0);
  // Capturing starts after the valid mark, so the three lines expected below belong to the three
  // bad calls alone.
  engine::LogCapture log;
  effects->EntryEffect(24);
  effects->EntryEmotion(-1, 0);
  effects->EntryEmotion(2, 2);
  EXPECT_EQ(Slots(), 0);
  // The bad index -1 was meant for side 0, whose mark must survive: the arguments have to be
  // checked before the old mark is removed.
  EXPECT_TRUE(effects->nowEmote[0]);
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_THAT(log.Lines()[0], HasSubstr("24"));
}

TEST_F(EffectManagerTest, TutorialPointerForEachStep) {
  // The template index of the pointer for each tutorial step, with -1 for a step that shows none.
  // Steps 6 and 7 share template 17, and steps 4 and 9 share 16.
  const int templateOf[] = {-1, -1, 14, 15, 16, -1, 17, 17, 18, 16, -1, -1};
  for (int scene = 0; scene < 12; ++scene) {
    SCOPED_TRACE(scene);
    // Every step starts with the pointer of step 2 in place, which shows that a step without a
    // pointer also removes the one before.
    effects->EntryTutorialEffect(2);
    engine::Ref<engine::GameObject> previous = effects->tutorialEffect.get();
    effects->EntryTutorialEffect(scene);
    EXPECT_FALSE(previous);
    int index = templateOf[scene];
    if (index < 0) {
      EXPECT_FALSE(effects->tutorialEffect);
      continue;
    }
    ASSERT_TRUE(effects->tutorialEffect);
    EXPECT_EQ(effects->tutorialEffect->name(), "effect" + std::to_string(index) + "(Clone)");
    EXPECT_EQ(effects->tutorialEffect->position(),
              (engine::Vec3{static_cast<float>(index), 100, 0}));
  }
  effects->gameObject()->SendMessage(effectManager::kDeleteTutorialEffect);
  EXPECT_FALSE(effects->tutorialEffect);
  EXPECT_EQ(Count("effect16(Clone)"), 0);
}

// The level-up template carries a levelupEffect that names the confetti template. The manager is
// asked for the level-up effect only, so the confetti clone has to come from that component.
TEST_F(EffectManagerTest, TheLevelUpEffectBringsItsConfettiAndTakesThemAlong) {
  engine::GameObject* confetti = Particles("Effe_Confetti");
  confetti->localPosition = {0, 600, 0};
  engine::GameObject* levelUp = Particles("Effe_LevelUP_shop", "Effe_LevelUP_shop_particle");
  levelUp->AddComponentConfigured<levelupEffect>([&](levelupEffect& l) { l.confetti = confetti; });
  Use(21, levelUp);
  effects->gameObject()->SendMessage(effectManager::kEntryEffect, 21);
  Frames();
  EXPECT_EQ(Count("Effe_Confetti(Clone)"), 1);
  // The confetti appears where its own template sits, not at the level-up effect.
  EXPECT_EQ(world_.Find("Effe_Confetti(Clone)")->position(), (engine::Vec3{0, 600, 0}));
  Run(1);
  EXPECT_EQ(Count("Effe_LevelUP_shop(Clone)") + Count("Effe_Confetti(Clone)"), 0);
}

// The game's own effect templates, from its scene file.
class EffectSceneTest : public GuidanceWorld {
 protected:
  EffectSceneTest() {
    built = BuildGuidanceScene();
    Frames();
    effects = scriptManager::Get<effectManager>(world_);
  }
  // Kept for the test to assert on, because a fatal gtest assertion cannot be used in a
  // constructor.
  bool built = false;
  effectManager* effects = nullptr;
};

TEST_F(EffectSceneTest, EveryEffectOfTheListEndsOnItsOwnExceptThePointers) {
  ASSERT_TRUE(built);
  ASSERT_NE(effects, nullptr);
  ASSERT_EQ(effects->effectList.size(), 24u);
  for (int i = 0; i < 24; ++i) EXPECT_TRUE(effects->effectList[static_cast<size_t>(i)]) << i;

  // The indexes left out are the pointers 14 to 18, the tap spark 7 and the emotion marks, which
  // the loop below covers apart from the worried mark 4.
  for (int i : {11, 12, 13, 19, 20, 21, 22, 23}) effects->EntryEffect(i);
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9, 10}) {
    // The marks alternate between the sides, and each gets 1.6 s to end before the next one is
    // made.
    effects->EntryEmotion(i, i % 2);
    Run(1.6f);
    EXPECT_FALSE(effects->nowEmote[static_cast<size_t>(i % 2)]) << "emotion mark " << i;
  }
  effects->EntryEmotion(4, 0);  // no portrait in this scene: where its template has it
  effects->EntryTutorialEffect(3);
  Run(3);
  EXPECT_FALSE(effects->nowEmote[0]);
  // The name is streamed only when the check fails, and the slot then holds an effect, so an empty
  // slot is never dereferenced.
  for (const auto& slot : effects->nowEffect) EXPECT_FALSE(slot) << slot->name();
  ASSERT_TRUE(effects->tutorialEffect);
  EXPECT_EQ(effects->tutorialEffect->name(), "Effe_Tutorial_CookButton(Clone)");
  EXPECT_EQ(Count("Effe_Confetti(Clone)"), 0);
}

}  // namespace
