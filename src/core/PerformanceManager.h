#pragma once

#include "engine/Component.h"

// Fixes the frame rate: 30 frames a second, no waiting for the display's vertical sync.
class PerformanceManager : public engine::Behaviour<PerformanceManager> {
 public:
  template <class... A>
  void Configure(A&...) {}
  void Start() override;
};

// The empty component of the scene object "InputManager" (home of the swipe reader and the
// parent of every customer).
class InputManager : public engine::Behaviour<InputManager> {
 public:
  static constexpr const char* kObjectName = "InputManager";
  template <class... A>
  void Configure(A&...) {}
};
