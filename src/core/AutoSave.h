#pragma once

#include "engine/Component.h"

namespace engine {
class World;
}

// Keeps the player's progress on disk while the game runs: the controller's save sequence every
// minute of play, and at the end of a frame in which something worth keeping happened (money
// spent, a level gained, a story finished). The controller itself refuses a save during the
// first-run walk-through and before the start-up load; in the background the game has already
// saved, and a save there would move the time the return credits.
class AutoSave : public engine::Behaviour<AutoSave> {
 public:
  static constexpr const char* kObjectName = "gameManager";
  static constexpr float kInterval = 60;

  template <class... A>
  void Configure(A&...) {}
  void Update() override;
  void LateUpdate() override;

  // Asks for a save at the end of this frame; several asks in one frame make one save.
  void Request() { requested = true; }
  static void Request(engine::World& world);

 private:
  float sinceSave = 0;
  bool requested = false;
};
