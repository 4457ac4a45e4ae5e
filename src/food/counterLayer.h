#pragma once

#include "core/gameManager.h"
#include "engine/Component.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The stock and the cooking clock are drawn just in front of the diner's backdrop ("diner",
// the first child of "Canvas"), so every later screen item (bars, windows, notices) covers
// them. Placed on a root object of a scene file, it moves that object there when it wakes.
class counterLayer : public engine::Behaviour<counterLayer> {
 public:
  static constexpr const char* kCanvas = gameManager::kCanvas;
  static constexpr const char* kBackdrop = "diner";

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;

  // Moves `object` to the first place among its siblings after the backdrop (the first place
  // when the backdrop is not among them).
  static void PutInFront(engine::GameObject& object);
};
