/*
 * Hides the button's parent on a click, then reports the close to the advertisement object, which
 * decides by its own count whether to show anything.
 */
#include "presentation/baseWindowClose.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "presentation/HideWindow.h"

namespace {

constexpr const char* kAdNetManager = "AdNetManager";
constexpr const char* kShowInterstitial = "ShowInterstitial";

}  // namespace

void baseWindowClose::Configure(engine::Config&, engine::SceneLinks&) {}

void baseWindowClose::RegisterMessages(engine::MessageTable& table) {
  table.On(kOnClick, [this] { OnClick(); });
}

void baseWindowClose::OnClick() {
  if (engine::GameObject* window = gameObject()->parent()) HideWindow(*window);
  // Reached by name and message, so closing also works in a world without that object.
  if (engine::GameObject* ads = world().Find(kAdNetManager)) ads->SendMessage(kShowInterstitial);
}
