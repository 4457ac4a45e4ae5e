#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The grandmother's entry on the first page of the collection book ("zukan_bachan"), with her
// and the grandfather's portraits: it opens the story book of her own story.
class zukanBachan : public engine::Behaviour<zukanBachan> {
 public:
  static constexpr const char* kObjectName = "zukan_bachan";
  static constexpr const char* kSetNewMark = "SetNewMark";
  static constexpr const char* kOnSprite = "OnSprite";

  // Configured.
  engine::Ref<engine::GameObject> storyDetail;  // template of the story book
  engine::Ref<engine::GameObject> bachan, jichan;
  engine::Ref<engine::GameObject> newMark;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  void Awake() override;
  void OnEnable() override;

  void OnClick();
  void SetNewMark();
  void OnSprite();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void ShowPortraits(bool show);
};
