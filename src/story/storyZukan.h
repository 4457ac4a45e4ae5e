#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The story book of the grandmother's story ("storyZukan(Clone)", over the collection book):
// her and the grandfather's portraits and the fourteen entries of her story.
class storyZukan : public engine::Behaviour<storyZukan> {
 public:
  static constexpr const char* kCloneName = "storyZukan(Clone)";
  static constexpr int eventMax = 14;

  // Configured.
  std::array<engine::Ref<engine::GameObject>, eventMax> eventList;
  engine::Ref<engine::GameObject> bachan, jichan;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  // Fills the entries before the book is first drawn.
  void Awake() override;
  // Leaving the story book brings the page's portraits back.
  void OnDestroy() override;

  // The portraits step aside while a story plays and come back when it closes.
  void OnClick();
  void OnSprite();
  void OnPrevSprite();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void ShowPortraits(bool show);
};
