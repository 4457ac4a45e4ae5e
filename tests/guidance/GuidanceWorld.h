#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/CoreTypes.h"
#include "core/gameManager.h"
#include "customers/CustomerTypes.h"
#include "engine/GameObject.h"
#include "engine/SceneFile.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "engine/ui/UiTypes.h"
#include "food/FoodTypes.h"
#include "guidance/GuidanceTypes.h"
#include "presentation/PresentationTypes.h"
#include "presentation/RecordingAudio.h"
#include "presentation/SoundManager.h"
#include "story/StoryTypes.h"

// A world for the notices and the effects: the built game's data, pictures and clips, a sound
// manager on a device that records what it plays, and "Canvas". No camera: a screen pixel is
// one canvas unit.
class GuidanceWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 30.f;

  GuidanceWorld() {
    world_.CreateObject("SoundManager")->AddComponent<SoundManager>();
    canvas = world_.CreateObject("Canvas");
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) world_.Step(kFrame);
  }
  // Plays on for about `seconds` (whole frames).
  void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
  float Now() { return static_cast<float>(world_.time().time); }

  // Active objects of that name.
  int Count(const std::string& name) {
    int n = 0;
    world_.VisitActive([&](engine::GameObject* o) {
      n += o->name() == name;
      return true;
    });
    return n;
  }

  // Builds scene file parts with every component type the game's files name; every problem
  // fails the test.
  bool BuildParts(std::vector<engine::SceneFilePart> parts) {
    engine::ComponentTypes types;
    engine::AddEngineTypes(types);
    AddCoreTypes(types);
    AddFoodTypes(types);
    AddPresentationTypes(types);
    AddGuidanceTypes(types);
    AddStoryTypes(types);
    AddCustomerTypes(types);
    std::vector<std::string> errors;
    bool built = engine::BuildScene(world_, parts, types, errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    return built;
  }
  // One of the game's main scene files, as it ships.
  static engine::SceneFilePart MainScenePart(const char* name) {
    std::ifstream file(std::string(DINER_RUNTIME) + "/data/scenes/main/" + name);
    return engine::SceneFilePart{name, nlohmann::json::parse(file, nullptr, true, true)};
  }
  // Builds the game's own guidance scene file (and `around`, what it expects of the rest of the
  // main scene).
  bool BuildGuidanceScene(const char* around = R"({"objects": []})") {
    return BuildParts(
        {{"around", nlohmann::json::parse(around)}, MainScenePart("30-guidance.json")});
  }

  std::vector<std::string> Played() {
    std::vector<std::string> played = audio_.EffectClips();
    audio_.effects.clear();
    return played;
  }

  engine::SimulatedWallClock clock_{engine::ToTicks({2026, 1, 5, 9, 0, 0})};
  RecordingAudio audio_;
  engine::World world_{Lend(clock_, audio_)};
  engine::GameObject* canvas = nullptr;

 private:
  static engine::Platform Lend(engine::WallClock& clock, engine::AudioBackend& audio) {
    engine::Platform platform;
    platform.clock = &clock;
    platform.audio = &audio;
    platform.runtimeDir = DINER_RUNTIME;
    return platform;
  }
};
