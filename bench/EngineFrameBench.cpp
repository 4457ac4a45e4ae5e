#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchGame.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "engine/ui/SpriteRenderer.h"

namespace {

// A little per-frame work, as a walking customer does: move along and turn back at the wall.
class Walker : public engine::Behaviour<Walker> {
 public:
  float speed = 40;

  void Update() override {
    engine::GameObject& o = *gameObject();
    o.localPosition.x += speed * world().time().deltaTime;
    if (o.localPosition.x > 300 || o.localPosition.x < -300) speed = -speed;
  }
};

// One frame of a scene of 500 active objects, each with an Update and a picture, with the
// draw list the desktop backend builds from it.
void BM_EngineFrame500Objects(benchmark::State& state) {
  Require require{__func__};
  engine::SimulatedWallClock clock(engine::ToTicks({2026, 1, 5, 9, 0, 0}));
  engine::Platform platform;
  platform.clock = &clock;
  platform.runtimeDir = std::filesystem::temp_directory_path();
  engine::World world(platform);
  engine::TextureInfo sheet{"CHAR/cha01_anm_walk_front01", {}, 64, 96};
  for (int i = 0; i < 500; ++i) {
    engine::GameObject* o = world.CreateObject("customer" + std::to_string(i));
    o->localPosition = {static_cast<float>(i % 25) * 20 - 250, static_cast<float>(i / 25) * 40, 0};
    o->AddComponent<Walker>();
    o->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite{&sheet, {}};
  }
  world.Step(1 / 30.f);  // every Start has run
  engine::GameObject* first = world.Find("customer0");
  float before = first->localPosition.x;
  engine::DrawList list;
  for (auto _ : state) {
    world.Step(1 / 30.f);
    world.CollectDrawList(list);
    require(list.items.size() == 500, "not every object was drawn");
  }
  require(first->localPosition.x != before, "the objects' Update did not run");
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_EngineFrame500Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
