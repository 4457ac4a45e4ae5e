#pragma once

#include "presentation/SoundManager.h"

namespace engine {
class World;
}

// Plays an effect by sending "PlaySE" to the scene object "SoundManager", as the door and the
// order icon do; without that object nothing plays and nothing is logged.
void SendPlaySE(engine::World& world, SoundManager::SE se);
