#pragma once

namespace engine {
class World;
}

// Registers every scene of the game with the world; the app starts on "title".
void RegisterScenes(engine::World& world);
