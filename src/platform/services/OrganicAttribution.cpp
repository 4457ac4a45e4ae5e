/*
 * Answers an attribution request through a message to a named scene object, in the frame after the
 * call. Init and SetAppId must come first, or the answer goes to the error method.
 */
#include "platform/services/OrganicAttribution.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/World.h"

void OrganicAttribution::Init(const std::string& devKey) { hasKey_ = !devKey.empty(); }

void OrganicAttribution::SetAppId(const std::string& appId) { appId_ = appId; }

void OrganicAttribution::LoadConversionData(engine::World& world, const std::string& callbackObject,
                                            const std::string& onData, const std::string& onError) {
  // Starts out as the error case; a missing key is reported before a missing identifier.
  std::string method = onError, answer;
  if (!hasKey_) {
    answer = "no developer key: the service was not set up";
  } else if (appId_.empty()) {
    answer = "no app identifier";
  } else {
    method = onData;
    answer = engine::JsonText(
        {{"status", "Organic"}, {"appId", appId_}, {"message", "organic install"}});
  }
  // A service answers when it has heard back, never within the call.
  world.scheduler().NextFrame(this, [&world, callbackObject, method, answer] {
    // Looked up only now, so the object need not exist yet when the request is made.
    engine::GameObject* listener = world.Find(callbackObject);
    if (!listener || !listener->SendMessage(method, answer))
      engine::Log::Error("attribution: nothing on " + callbackObject + " hears " + method);
  });
}
