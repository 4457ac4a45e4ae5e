/*
 * Sends a sound effect request to a named scene object, the effect travelling as an int.
 */
#include "customers/SoundMessage.h"

#include "engine/GameObject.h"
#include "engine/World.h"

void SendPlaySE(engine::World& world, SoundManager::SE se) {
  if (engine::GameObject* sound = world.Find(SoundManager::kObjectName))
    sound->SendMessage(SoundManager::kPlaySE, static_cast<int>(se));
}
