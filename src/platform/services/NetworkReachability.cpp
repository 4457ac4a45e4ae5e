/*
 * Registers the service under its abstract type, not the implementing class.
 */
#include "platform/services/NetworkReachability.h"

#include "engine/World.h"

void NetworkReachability::LendTo(engine::World& world) {
  world.SetService<NetworkReachability>(this);
}
