#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {

// A world without a backend for the user-interface tests. Its screen is the 640 x 1136 layout
// and it has no camera, so a screen pixel is one world unit (origin top-left, y down); the
// helpers take world points and send the pointer there in screen pixels, one event a frame.
class UiWorld {
 public:
  static constexpr float kFrame = 1 / 30.f;

  UiWorld() : clock_(ToTicks({2024, 5, 1, 12, 0, 0})), world_(MakePlatform(clock_)) {}

  World& world() { return world_; }

  // A rectangle with a plain image that catches the pointer.
  GameObject* Panel(const std::string& name, GameObject* parent, Vec2 position, Vec2 size) {
    GameObject* o = world_.CreateObject(name, parent);
    o->localPosition = {position.x, position.y, 0};
    o->size = size;
    o->AddComponent<Image>();
    return o;
  }
  // A panel with a button that counts its clicks.
  Button* CountingButton(const std::string& name, GameObject* parent, Vec2 position, Vec2 size,
                         int& clicks) {
    auto* button = Panel(name, parent, position, size)->AddComponent<Button>();
    button->onClick.push_back([&clicks] { ++clicks; });
    return button;
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) world_.Step(kFrame);
  }
  void Press(Vec2 at) {
    world_.input().QueuePointerDown(ToScreen(at));
    Frames();
  }
  void MoveTo(Vec2 at) {
    world_.input().QueuePointerMove(ToScreen(at));
    Frames();
  }
  void Release(Vec2 at) {
    world_.input().QueuePointerUp(ToScreen(at));
    Frames();
  }
  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }
  // Presses at `from`, moves to `to` in equal steps, one a frame, and holds there.
  void DragWithoutRelease(Vec2 from, Vec2 to, int steps) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
  }
  DrawList Draw() const {
    DrawList list;
    world_.CollectDrawList(list);
    return list;
  }

  static Vec2 ToScreen(Vec2 world) { return {world.x + 320, 568 - world.y}; }

 private:
  static Platform MakePlatform(WallClock& clock) {
    Platform platform;
    platform.clock = &clock;
    platform.runtimeDir = DINER_RUNTIME;
    return platform;
  }

  SimulatedWallClock clock_;
  World world_;
};

}  // namespace engine
