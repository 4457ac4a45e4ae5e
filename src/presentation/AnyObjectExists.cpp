/*
 * Looks the names up in order and stops at the first hit; an empty list gives false.
 */
#include "presentation/AnyObjectExists.h"

#include <algorithm>

#include "engine/World.h"

bool AnyObjectExists(engine::World& world, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(),
                     [&](const char* name) { return world.Find(name) != nullptr; });
}
