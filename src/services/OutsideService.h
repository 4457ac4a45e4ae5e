#pragma once

#include <string_view>

#include "engine/Log.h"
#include "engine/World.h"

// The outside service of type T the app lent the world, or null with `missing` logged as an
// error: the component that asked skips its call and play goes on.
template <class T>
T* OutsideService(engine::World& world, std::string_view missing) {
  T* service = world.GetService<T>();
  if (!service) engine::Log::Error(missing);
  return service;
}
