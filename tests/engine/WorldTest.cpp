/*
 * Pins down how a World runs its objects: lookup by name and tag, cloning of templates, the order
 * of lifecycle calls in a frame, activity inherited from parents, transforms, frame time and
 * shared state. Tests build a small scene, mostly in the fixture's world_, attach LifecycleProbe
 * components that count calls or write them to a journal, and move time with Run or Step. Several
 * journals are compared as exact sequences across objects, so the order in which objects are
 * created matters.
 */
#include "engine/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LifecycleProbe.h"
#include "WorldFixture.h"
#include "engine/CloneMap.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using WorldTest = WorldFixture;

// Configured values of a template, with one reference into its own subtree and one outside.
class Configured : public Behaviour<Configured> {
 public:
  int price = 0;
  std::string label;
  GameObject* icon = nullptr;
  Ref<GameObject> counter;

  // A cloned component starts with the template's pointers. The map turns those into the
  // template's subtree into their counterparts in the copy and leaves the others, so icon changes
  // and counter does not.
  void RemapReferences(const CloneMap& map) override {
    map.Remap(icon);
    map.Remap(counter);
  }
};

TEST_F(WorldTest, FindSeesOnlyActiveObjectsAndNeverTemplates) {
  GameObject* shown = world_.CreateObject("shown");
  GameObject* hidden = world_.CreateObject("hidden");
  world_.CreateObject("underHidden", hidden);
  // Switching off the parent hides underHidden as well, though its own flag stays on.
  hidden->SetActive(false);
  world_.CreateTemplate("template");
  world_.CreateTemplate("templateUnderShown", shown);
  for (GameObject* o : {shown, hidden}) o->SetTag("Customer");

  EXPECT_EQ(world_.Find("shown"), shown);
  for (const char* name : {"hidden", "underHidden", "template", "templateUnderShown"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(world_.Find(name), nullptr);
  }
  EXPECT_EQ(world_.FindWithTag("Customer"), shown);
  EXPECT_THAT(world_.FindGameObjectsWithTag("Customer"), ElementsAre(shown));

  // One switch brings back the whole subtree; the tag search then lists the objects in the order
  // they were created.
  hidden->SetActive(true);
  EXPECT_EQ(world_.Find("underHidden"), hidden->FindChild("underHidden"));
  EXPECT_THAT(world_.FindGameObjectsWithTag("Customer"), ElementsAre(shown, hidden));
}

TEST_F(WorldTest, CloneIsNamedAfterItsTemplateAndCarriesCopiesOfItsComponents) {
  GameObject* counter = world_.CreateObject("counter");
  GameObject* parent = world_.CreateObject("canvas");
  GameObject* bubble = world_.CreateTemplate("Bubble");
  bubble->localPosition = {12, 34, -5};
  GameObject* icon = world_.CreateObject("Icon", bubble);
  auto* config = bubble->AddComponent<Configured>();
  config->price = 25;
  config->label = "オムライス";
  config->icon = icon;
  config->counter = counter;
  auto* templateProbe = bubble->AddComponent<LifecycleProbe>();

  GameObject* copy = world_.Instantiate(bubble, parent);

  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Bubble(Clone)");
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_EQ(copy->localPosition, (Vec3{12, 34, -5}));
  EXPECT_EQ(world_.Find("Bubble(Clone)"), copy);
  auto* copied = copy->GetComponent<Configured>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, config);
  EXPECT_EQ(copied->price, 25);
  EXPECT_EQ(copied->label, "オムライス");
  GameObject* copiedIcon = copy->FindChild("Icon");
  ASSERT_NE(copiedIcon, nullptr);
  EXPECT_NE(copiedIcon, icon);
  EXPECT_EQ(copied->icon, copiedIcon);
  EXPECT_EQ(copied->counter.get(), counter);
  // Only the copy wakes; the template stays as configured.
  EXPECT_EQ(copy->GetComponent<LifecycleProbe>()->awake, 1);
  EXPECT_EQ(templateProbe->awake, 0);
  // A change to the copy must not reach the template, which later copies are made from.
  copied->price = 99;
  EXPECT_EQ(config->price, 25);
}

TEST_F(WorldTest, DestroyWaitsForTheEndOfTheFrameWhileDestroyImmediateActsAtOnce) {
  struct Case {
    bool immediate;
    std::vector<std::string> frame;  // the journal of the frame in which it is destroyed
  };
  // With Destroy the victim still gets its Update and LateUpdate, and its OnDisable and OnDestroy
  // close the frame. With DestroyImmediate those two come inside the killer's Update, and as the
  // killer was created first, the victim's own Update is lost.
  const Case cases[] = {
      {false,
       {"killer.Update", "victim.Update", "killer.LateUpdate", "victim.LateUpdate",
        "victim.OnDisable", "victim.OnDestroy"}},
      {true, {"killer.Update", "victim.OnDisable", "victim.OnDestroy", "killer.LateUpdate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.immediate ? "DestroyImmediate" : "Destroy");
    std::vector<std::string> journal;
    GameObject* killer = world_.CreateObject("killer");
    GameObject* victim = world_.CreateObject("victim");
    Ref<GameObject> victimRef(victim);
    Ref<GameObject> childRef(world_.CreateObject("victimChild", victim));
    auto* killerProbe = killer->AddComponent<LifecycleProbe>(&journal);
    victim->AddComponent<LifecycleProbe>(&journal);
    Run(1);  // both started

    bool foundInFrame = false, refInFrame = false;
    // The hook clears itself as its last act, so the victim is destroyed once.
    killerProbe->onUpdate = [&] {
      if (c.immediate)
        world_.DestroyImmediate(victim);
      else
        world_.Destroy(victim);
      foundInFrame = world_.Find("victim") != nullptr;
      refInFrame = static_cast<bool>(victimRef);
      killerProbe->onUpdate = nullptr;
    };
    // Drops the entries of waking and of the first frame, so that the comparison covers one frame
    // alone.
    journal.clear();
    Run(1);

    EXPECT_THAT(journal, ElementsAreArray(c.frame));
    EXPECT_EQ(foundInFrame, !c.immediate);
    EXPECT_EQ(refInFrame, !c.immediate);
    EXPECT_EQ(world_.Find("victim"), nullptr);
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRef);
    // The killer's probe writes to this round's journal, so it has to go before the journal does;
    // that also leaves the name free for the next round.
    world_.DestroyImmediate(killer);
  }
}

TEST_F(WorldTest, OnlyComponentsThatWokeAreToldOfTheirDestruction) {
  std::vector<std::string> journal;
  GameObject* sleeper = world_.CreateObject("sleeper");
  // Inactive before the component is added, so this probe never wakes; the template's probe does
  // not either.
  sleeper->SetActive(false);
  sleeper->AddComponent<LifecycleProbe>(&journal);
  GameObject* tmpl = world_.CreateTemplate("template");
  tmpl->AddComponent<LifecycleProbe>(&journal);

  world_.DestroyImmediate(sleeper);
  world_.Destroy(tmpl);
  Run(1);

  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(WorldTest, StartRunsBeforeTheFirstUpdateAndObjectsMadeInAFrameStartInTheNext) {
  std::vector<std::string> journal;
  auto* maker = world_.CreateObject("maker")->AddComponent<LifecycleProbe>(&journal);
  // AddComponent on an active object runs Awake and OnEnable at once, which is why both entries
  // fall between the maker's Update and LateUpdate.
  maker->onUpdate = [&] {
    world_.CreateObject("made")->AddComponent<LifecycleProbe>(&journal);
    maker->onUpdate = nullptr;
  };
  EXPECT_THAT(journal, ElementsAre("maker.Awake", "maker.OnEnable"));
  journal.clear();

  Run(1);
  EXPECT_THAT(journal, ElementsAre("maker.Start", "maker.Update", "made.Awake", "made.OnEnable",
                                   "maker.LateUpdate"));
  journal.clear();

  // The pending Start comes before the frame's first Update, so made.Start precedes maker.Update
  // although the maker is older.
  Run(1);
  EXPECT_THAT(journal, ElementsAre("made.Start", "maker.Update", "made.Update", "maker.LateUpdate",
                                   "made.LateUpdate"));
}

TEST_F(WorldTest, EnableAndDisableFollowTheActivityOfObjectsAndTheirParents) {
  GameObject* window = world_.CreateObject("window");
  GameObject* button = world_.CreateObject("button", window);
  GameObject* closed = world_.CreateObject("closed");
  closed->SetActive(false);
  auto* w = window->AddComponent<LifecycleProbe>();
  auto* b = button->AddComponent<LifecycleProbe>();

  // The four numbers are totals since the components were added, not changes: a row equal to the
  // one before it says that nothing was called.
  struct Step {
    const char* what;
    std::function<void()> act;
    int windowEnable, windowDisable, buttonEnable, buttonDisable;
  };
  // An object counts as active when it and its whole chain of parents are on, and a component is
  // told when that combined state, together with its own enabled flag, flips. So in "parent off
  // with its component disabled" the window stays at 2 and 2, while the button's disable count
  // goes from 2 to 3.
  const Step steps[] = {
      {"created", [] {}, 1, 0, 1, 0},
      {"parent off", [&] { window->SetActive(false); }, 1, 1, 1, 1},
      {"parent off again", [&] { window->SetActive(false); }, 1, 1, 1, 1},
      {"child off under an inactive parent", [&] { button->SetActive(false); }, 1, 1, 1, 1},
      {"parent on, child still off", [&] { window->SetActive(true); }, 2, 1, 1, 1},
      {"child on", [&] { button->SetActive(true); }, 2, 1, 2, 1},
      {"moved under an inactive parent", [&] { button->SetParent(closed); }, 2, 1, 2, 2},
      {"moved back", [&] { button->SetParent(window); }, 2, 1, 3, 2},
      {"component disabled", [&] { w->SetEnabled(false); }, 2, 2, 3, 2},
      {"parent off with its component disabled", [&] { window->SetActive(false); }, 2, 2, 3, 3},
      {"parent on, component still disabled", [&] { window->SetActive(true); }, 2, 2, 4, 3},
      {"component enabled", [&] { w->SetEnabled(true); }, 3, 2, 4, 3},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(w->enable, s.windowEnable);
    EXPECT_EQ(w->disable, s.windowDisable);
    EXPECT_EQ(b->enable, s.buttonEnable);
    EXPECT_EQ(b->disable, s.buttonDisable);
  }
  EXPECT_EQ(w->awake, 1);
  EXPECT_EQ(b->awake, 1);
}

// Components with only one of Update and LateUpdate get that one every frame (the world stops
// calling the empty ones of the others).
TEST_F(WorldTest, ComponentsWithOnlyAnUpdateOrOnlyALateUpdateGetItEveryFrame) {
  struct UpdateOnly : Behaviour<UpdateOnly> {
    int updates = 0;
    void Update() override { ++updates; }
  };
  struct LateUpdateOnly : Behaviour<LateUpdateOnly> {
    int lateUpdates = 0;
    void LateUpdate() override { ++lateUpdates; }
  };
  struct Neither : Behaviour<Neither> {};
  GameObject* o = world_.CreateObject("o");
  o->AddComponent<Neither>();
  auto* early = o->AddComponent<UpdateOnly>();
  auto* late = o->AddComponent<LateUpdateOnly>();
  // Three frames before the rebuild and two after it give 5 calls each, so the rebuild neither
  // loses nor doubles a call.
  Run(3);
  world_.CreateObject("later")->AddComponent<Neither>();  // the order is built again
  Run(2);
  EXPECT_EQ(early->updates, 5);
  EXPECT_EQ(late->lateUpdates, 5);
}

// What an Update switches off is off for the rest of that frame: later in the scene order it
// gets no Update and no LateUpdate.
TEST_F(WorldTest, WhatAnUpdateSwitchesOffMissesTheRestOfTheFrame) {
  GameObject* closed = world_.CreateObject("closed");
  closed->SetActive(false);
  struct Case {
    const char* what;
    std::function<void(GameObject* parent, LifecycleProbe* later)> act;
  };
  const Case cases[] = {
      {"parent off", [](GameObject* parent, LifecycleProbe*) { parent->SetActive(false); }},
      {"component off", [](GameObject*, LifecycleProbe* later) { later->SetEnabled(false); }},
      {"moved under an inactive object",
       [&](GameObject*, LifecycleProbe* later) { later->gameObject()->SetParent(closed); }},
      {"destroyed at once",
       [&](GameObject*, LifecycleProbe* later) { world_.DestroyImmediate(later->gameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> journal;
    GameObject* parent = world_.CreateObject("parent");
    // The parent comes before its child in the scene order, so first->onUpdate runs when later has
    // not had its turn yet.
    auto* first = parent->AddComponent<LifecycleProbe>();
    auto* later = world_.CreateObject("later", parent)->AddComponent<LifecycleProbe>(&journal);
    // Both probes start in this frame, so an Update missing from the next one cannot be put down
    // to a pending Start.
    Run(1);
    journal.clear();
    first->onUpdate = [&] {
      c.act(parent, later);
      first->onUpdate = nullptr;
    };
    Run(1);
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("later.Update")));
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("later.LateUpdate")));
  }
}

TEST_F(WorldTest, ComponentsOfAnObjectMadeInactiveWakeWhenItIsActivated) {
  GameObject* panel = world_.CreateObject("panel");
  panel->SetActive(false);
  // Added to an inactive object, a component gets neither Awake nor OnEnable, and passing frames
  // do not change that.
  auto* probe = panel->AddComponent<LifecycleProbe>();
  GameObject* page = world_.CreateObject("page", panel);
  page->SetActive(false);
  auto* pageProbe = page->AddComponent<LifecycleProbe>();
  Run(1);
  EXPECT_EQ(probe->awake + probe->enable + probe->start, 0);

  // Awake and OnEnable come inside SetActive itself; Start waits for the next frame.
  panel->SetActive(true);
  EXPECT_EQ(probe->awake, 1);
  EXPECT_EQ(probe->enable, 1);
  EXPECT_EQ(pageProbe->awake, 0);  // still inactive itself
  Run(1);
  EXPECT_EQ(probe->start, 1);
  EXPECT_EQ(probe->update, 1);
  EXPECT_EQ(pageProbe->start, 0);
}

TEST_F(WorldTest, SetParentKeepsTheWorldPositionOnlyWhenAsked) {
  // To keep the world position, the offset (-90, -30) is turned back a quarter to (-30, 90) and
  // halved to (-15, 45). Otherwise the local (10, 20) is doubled to (20, 40), turned to (-40, 20)
  // and added to (100, 50), giving (60, 70). The scale has no z part, so z is just added or
  // subtracted.
  struct Case {
    bool keepWorld;
    Vec3 local, world;
  };
  // The parent sits at (100, 50, 10), turned a quarter to the left and doubled in size.
  for (const Case& c :
       {Case{true, {-15, 45, -5}, {10, 20, 5}}, Case{false, {10, 20, 5}, {60, 70, 15}}}) {
    SCOPED_TRACE(c.keepWorld);
    GameObject* parent = world_.CreateObject("seat");
    parent->localPosition = {100, 50, 10};
    parent->localRotation = 90;
    parent->localScale = {2, 2};
    GameObject* child = world_.CreateObject("customer");
    child->localPosition = {10, 20, 5};
    child->localRotation = 30;

    child->SetParent(parent, c.keepWorld);

    EXPECT_EQ(child->parent(), parent);
    EXPECT_NEAR(child->localPosition.x, c.local.x, 1e-3);
    EXPECT_NEAR(child->localPosition.y, c.local.y, 1e-3);
    EXPECT_NEAR(child->localPosition.z, c.local.z, 1e-3);
    Vec3 world = child->position();
    EXPECT_NEAR(world.x, c.world.x, 1e-3);
    EXPECT_NEAR(world.y, c.world.y, 1e-3);
    EXPECT_NEAR(world.z, c.world.z, 1e-3);
    // The child's own 30 degrees, or 30 plus the parent's 90; likewise the scale is 1 or the
    // parent's 2.
    EXPECT_NEAR(child->rotation(), c.keepWorld ? 30 : 120, 1e-3);
    EXPECT_NEAR(child->lossyScale().x, c.keepWorld ? 1 : 2, 1e-5);
    world_.DestroyImmediate(parent);
  }
}

TEST_F(WorldTest, FrameTimeIsScaledAndClampedButRealTimeIsNot) {
  struct Case {
    float real, timeScale, deltaTime, unscaled;
  };
  // deltaTime is the real time held between 0 and 1/3 s, then multiplied by timeScale: 0.5 s at
  // scale 20 gives 1/3 x 20, about 6.67. The unscaled time has no upper limit, but a negative step
  // still counts as 0.
  const Case cases[] = {
      {1 / 30.f, 1, 1 / 30.f, 1 / 30.f},
      {1 / 30.f, 10, 10 / 30.f, 1 / 30.f},
      {1 / 30.f, 0, 0, 1 / 30.f},
      {0.5f, 1, 1 / 3.f, 0.5f},    // a stall never becomes one huge step
      {0.5f, 20, 20 / 3.f, 0.5f},  // the clamp applies before the scale
      {-1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.real << " x" << c.timeScale);
    world_.time().timeScale = c.timeScale;
    world_.Step(c.real);
    EXPECT_FLOAT_EQ(world_.time().deltaTime, c.deltaTime);
    EXPECT_FLOAT_EQ(world_.time().unscaledDeltaTime, c.unscaled);
  }
}

// What a launch keeps beside its objects; it notes when it goes, and which world made it.
struct LaunchState {
  explicit LaunchState(World& madeBy) : world(&madeBy) {}
  ~LaunchState() {
    if (journal) journal->push_back("state");
  }
  World* world;
  std::vector<std::string>* journal = nullptr;
  int count = 0;
};

// Notes when it goes: a component that may still read the launch state while it is torn down.
class Leaving : public Behaviour<Leaving> {
 public:
  std::vector<std::string>* journal = nullptr;
  // The destructor, unlike OnDestroy, also runs for a component that never woke.
  ~Leaving() override {
    if (journal) journal->push_back("object");
  }
};

TEST_F(WorldTest, SharedIsOneObjectPerWorldMadeAtFirstUseAndGoesAfterTheObjects) {
  // Declared outside the block, as the inner world writes to it while it is torn down.
  std::vector<std::string> journal;
  {
    World world(Lend(clock_, runtimeDir_.Path(), 1));
    LaunchState& state = world.Shared<LaunchState>();
    EXPECT_EQ(state.world, &world);
    state.count = 3;
    state.journal = &journal;
    EXPECT_EQ(&world.Shared<LaunchState>(), &state);
    EXPECT_EQ(world.Shared<int>(), 0);  // a type without a world constructor is value-made
    EXPECT_EQ(world_.Shared<LaunchState>().count, 0);  // another world has its own
    world.CreateObject("counter")->AddComponent<Leaving>()->journal = &journal;
  }
  // State that went first would leave a component's destructor with a dangling reference to it.
  EXPECT_THAT(journal, ElementsAre("object", "state"));
}

}  // namespace
}  // namespace engine
