/*
 * Routes the panel's two tap messages to their actions: one requests the app's quit, the other
 * destroys the object this component sits on and plays the cancel sound.
 */
#include "presentation/BackKeyButton.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "presentation/SoundManager.h"

void BackKeyButton::Configure(engine::Config&, engine::SceneLinks&) {}

void BackKeyButton::RegisterMessages(engine::MessageTable& table) {
  table.On(kTapEnd, [this] { TapEnd(); });
  table.On(kTapReturn, [this] { TapReturn(); });
}

void BackKeyButton::TapEnd() { world().RequestQuit(); }

void BackKeyButton::TapReturn() {
  world().Destroy(gameObject());
  PlaySE(world(), SoundManager::SE::BUTTON_CANCEL);
}
