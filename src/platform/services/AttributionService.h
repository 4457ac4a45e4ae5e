#pragma once

#include <string>

#include "engine/Object.h"

namespace engine {
class World;
}

// Install attribution: tells the studio where an install came from. It is set up with the
// studio's developer key (a secret: an implementation keeps it to itself and never logs it) and
// the app's identifier; asked for the conversion data, it answers later, on a frame of the
// world, with the message `onData` or `onError` and a text to the object named `callbackObject`.
class AttributionService : public engine::Object {
 public:
  ~AttributionService() override = default;

  virtual void Init(const std::string& devKey) = 0;
  virtual void SetAppId(const std::string& appId) = 0;
  virtual void LoadConversionData(engine::World& world, const std::string& callbackObject,
                                  const std::string& onData, const std::string& onError) = 0;

  // Lends this service to a world, where components find it.
  void LendTo(engine::World& world);
};
