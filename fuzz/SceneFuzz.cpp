// Scene files of any text, built as the game builds its scenes, with the engine's own
// components. Nothing crashes; a refused file says why and leaves nothing in the world; an
// accepted one runs a few frames.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/SceneFile.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "engine/ui/UiTypes.h"

namespace {

constexpr int kFrames = 3;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // As the game reads a scene file: comments allowed, no exceptions.
  auto description = nlohmann::json::parse(fuzz::Bytes(data, size), nullptr, false, true);
  if (description.is_discarded()) return 0;
  engine::SimulatedWallClock clock(engine::ToTicks({2026, 1, 5, 9, 0, 0}));
  engine::Platform platform;
  platform.clock = &clock;
  engine::World world(platform);
  engine::ComponentTypes types;
  engine::AddEngineTypes(types);
  bool built = false;
  world.RegisterScene("scene", [&](engine::World& w, engine::Scene&) {
    std::vector<std::string> errors;
    built = engine::BuildScene(w, description, types, "scene.json", errors);
    fuzz::Require(built == errors.empty(), "a scene is refused exactly when it has problems");
  });
  world.LoadScene("scene");
  world.Step(1 / 30.f);
  if (!built) {
    size_t left = 0;
    world.VisitActive([&left](engine::GameObject*) { return ++left, true; });
    fuzz::Require(left == 0, "nothing of a refused scene is left");
    return 0;
  }
  for (int i = 1; i < kFrames; ++i) world.Step(1 / 30.f);
  return 0;
}
