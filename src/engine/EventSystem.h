#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"

namespace engine {

class World;
class GameObject;

// Routes the pointer of the frame to user-interface elements: presses, releases, clicks
// (press and release on the same handler, with no drag in between), and drags (once the
// pointer has moved more than dragThreshold pixels while pressed).
class EventSystem {
 public:
  float dragThreshold = 10;  // screen pixels

  // Called by the world once per frame, after the input of the frame is known.
  void Process(World& world);
  // The topmost element that catches a pointer at `world` (null if none).
  GameObject* RaycastTopmost(World& world, Vec2 worldPoint) const;
  // Set when an element took this frame's press, a handler or a panel that blocks it; game
  // code polling raw input checks it so that a tap on a window does not also act behind it.
  bool pressConsumed() const { return pressConsumed_; }

 private:
  PointerEvent MakeEvent(World& world) const;
  void Press(World& world);
  void Track(World& world);
  void Release(World& world);

  // The handlers found from the element under the press, each the first of its kind upwards.
  Ref<GameObject> upTarget_;
  Ref<GameObject> clickTarget_;
  Ref<GameObject> dragTarget_;
  bool pressing_ = false;
  bool dragStarted_ = false;
  bool pressConsumed_ = false;
  Vec2 pressScreen_;
  Vec2 pressWorld_;
  Vec2 lastScreen_;  // of the last event sent for this press
  Vec2 lastWorld_;
};

}  // namespace engine
