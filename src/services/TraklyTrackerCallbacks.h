#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// Hears the install-attribution service's answer (on "TraklyTrackerCallbacks") and logs it, as
// text made safe for the log. It changes nothing in the game.
class TraklyTrackerCallbacks : public engine::Behaviour<TraklyTrackerCallbacks> {
 public:
  static constexpr const char* kObjectName = "TraklyTrackerCallbacks";
  static constexpr const char* kDidReceiveConversionData = "didReceiveConversionData";
  static constexpr const char* kDidReceiveConversionDataWithError =
      "didReceiveConversionDataWithError";

  void Configure(engine::Config&, engine::SceneLinks&) {}

  void RegisterMessages(engine::MessageTable& table) override;
};
