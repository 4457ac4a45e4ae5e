#pragma once

#include "customers/baseCustomer.h"
#include "engine/Component.h"
#include "engine/PointerHandlers.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The payment bubble ("payHukidashi") over a customer who has finished: tapping it makes the
// customer pay and leave.
class pay : public engine::Behaviour<pay>, public engine::IPointerDownHandler {
 public:
  static constexpr const char* kObjectName = "payHukidashi";
  static constexpr const char* kBye = baseCustomer::kByeMessage;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Start() override;
  void OnPointerDown(const engine::PointerEvent& e) override;

  void OnTap();
};
