#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The story bubble over a customer who has a new story to tell, or over the grandmother while
// a new chapter of the main story waits. Tapping it plays the conversation (and sends the
// customer on its way); it goes by itself once its story is no longer new. In fever mode its
// animation hides and taps are refused.
class TalkHukidashi : public engine::Behaviour<TalkHukidashi>, public engine::IPointerDownHandler {
 public:
  // The customer 2..9, or the main story (bachan::mainStoryIndex).
  int customerIndex = 0;
  bool isHide = false;
  engine::Ref<engine::GameObject> talkAnim;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;
  void OnPointerDown(const engine::PointerEvent& e) override;

  void SetCustomerIndex(int i) { customerIndex = i; }

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
