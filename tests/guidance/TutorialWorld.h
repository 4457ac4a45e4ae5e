#pragma once

#include <memory>

#include "GuidanceWorld.h"
#include "core/PreferenceStore.h"
#include "engine/PlatformPrefs.h"
#include "engine/TempFolder.h"
#include "guidance/HelpManager.h"
#include "guidance/tutorialManager.h"

// The game's tutorial scene file on top of the effects, with a preference store of its own.
class TutorialWorld : public GuidanceWorld {
 protected:
  TutorialWorld() {
    prefs_ = std::make_unique<engine::PlatformPrefs>(data_.Path());
    PreferenceStore::Bind(prefs_.get(), data_.Path(), "Gm4t", "5eed0000");
  }
  ~TutorialWorld() override { PreferenceStore::Unbind(); }

  // Builds the scene; `helpStored` plays a later run, after the walk-through.
  void Build(bool helpStored = false) {
    if (helpStored) PreferenceStore::SetInt("Help", 1);
    ASSERT_TRUE(BuildTutorialScene());
    Frames();
    tutorial = world_.Find("tutorialManager")->GetComponent<tutorialManager>();
  }

  bool BuildTutorialScene();

  void Press(engine::Vec2 at) { world_.input().QueuePointerDown(at), Frames(); }
  void Move(engine::Vec2 at) { world_.input().QueuePointerMove(at), Frames(); }
  void Release(engine::Vec2 at) { world_.input().QueuePointerUp(at), Frames(); }
  void Tap(engine::Vec2 at = {320, 568}) { Press(at), Release(at); }
  void Back() { world_.input().QueueBackKey(), Frames(); }

  HelpManager* Help() {
    engine::GameObject* help = world_.Find("HelpManager");
    return help ? help->GetComponent<HelpManager>() : nullptr;
  }

  engine::TempFolder data_;
  std::unique_ptr<engine::PlatformPrefs> prefs_;
  tutorialManager* tutorial = nullptr;
};

inline bool TutorialWorld::BuildTutorialScene() {
  engine::ComponentTypes types;
  engine::AddEngineTypes(types);
  AddCoreTypes(types);
  AddFoodTypes(types);
  AddPresentationTypes(types);
  AddGuidanceTypes(types);
  AddStoryTypes(types);
  AddCustomerTypes(types);
  auto part = [](const char* name) {
    std::ifstream file(std::string(DINER_RUNTIME) + "/data/scenes/main/" + name);
    return engine::SceneFilePart{name, nlohmann::json::parse(file, nullptr, true, true)};
  };
  std::vector<engine::SceneFilePart> parts{
      {"around", nlohmann::json::parse(R"({"objects": [{"name": "localizeManager", "components": [{"type": "localizeManager"}]}]})")},
      part("30-guidance.json"), part("70-tutorial.json")};
  std::vector<std::string> errors;
  bool built = engine::BuildScene(world_, parts, types, errors);
  for (const std::string& e : errors) ADD_FAILURE() << e;
  return built;
}
