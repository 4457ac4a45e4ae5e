#pragma once

#include <memory>

#include "GuidanceWorld.h"
#include "core/ClassWide.h"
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
    // The effects' world has no store of its own; the walk-through remembers that it ran.
    classWide(world_).preferenceStore = PreferenceStore(prefs_.get(), data_.Path(), "", "");
  }
  PreferenceStore& store() { return PreferenceStore::Of(world_); }

  // Builds the scene; `helpStored` plays a later run, after the walk-through.
  void Build(bool helpStored = false) {
    if (helpStored) store().SetInt("Help", 1);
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
  return BuildParts(
      {{"around",
        nlohmann::json::parse(
            R"({"objects": [{"name": "localizeManager", "components": [{"type": "localizeManager"}]}]})")},
       MainScenePart("30-guidance.json"),
       MainScenePart("70-tutorial.json")});
}
