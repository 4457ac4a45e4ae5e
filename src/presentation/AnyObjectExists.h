#pragma once

#include <initializer_list>

namespace engine {
class World;
}

// Whether an active object of any of these names is in the scene.
bool AnyObjectExists(engine::World& world, std::initializer_list<const char*> names);
