#pragma once

#include "engine/GameObject.h"
#include "engine/World.h"

// The component T of the active scene object of that name, or null: what the runner's
// snapshots look at.
template <class T>
T* FindComponent(engine::World& world, const char* name) {
  engine::GameObject* object = world.Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}
