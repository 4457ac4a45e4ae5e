/*
 * Turns the state left by a window into one click sound per frame at most, then clears it.
 */
#include "presentation/MainIconSound.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "presentation/SoundManager.h"

MainIconSound* MainIconSound::Find(engine::World& world) {
  engine::GameObject* tab = world.Find(kObjectName);
  return tab ? tab->GetComponent<MainIconSound>() : nullptr;
}

void MainIconSound::Configure(engine::Config&, engine::SceneLinks&) {}

void MainIconSound::Update() {
  if (state == kOpened)
    PlaySE(world(), SoundManager::SE::BUTTON_OK);
  else if (state == kClosed)
    PlaySE(world(), SoundManager::SE::BUTTON_CANCEL);
  // Without this reset the click would repeat every frame.
  state = kNothing;
}
