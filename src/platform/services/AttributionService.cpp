/*
 * Registers the service under its base type, so components need not know the implementation.
 */
#include "platform/services/AttributionService.h"

#include "engine/World.h"

void AttributionService::LendTo(engine::World& world) {
  world.SetService<AttributionService>(this);
}
