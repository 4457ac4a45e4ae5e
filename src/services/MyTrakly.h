#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// Sets up install attribution (on "MyTrakly", kept across scene loads) and asks for the
// conversion data once, when it starts; the answer goes to "TraklyTrackerCallbacks". The
// developer key and the app identifier are the settings `attributionDevKey` (a secret) and
// `attributionPackageName`.
class MyTrakly : public engine::Behaviour<MyTrakly> {
 public:
  static constexpr const char* kObjectName = "MyTrakly";
  static constexpr const char* kDevKeySetting = "attributionDevKey";
  static constexpr const char* kPackageNameSetting = "attributionPackageName";

  void Configure(engine::Config&, engine::SceneLinks&) {}

  std::string devKey;       // never logged or shown
  std::string packageName;  // the app identifier registered with the service

  // Keeps the object across scene loads and reads the two settings.
  void Awake() override;
  void Start() override;
};
