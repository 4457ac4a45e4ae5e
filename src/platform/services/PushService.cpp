/*
 * Registers the push service under its abstract type for lookup.
 */
#include "platform/services/PushService.h"

#include "engine/World.h"

void PushService::LendTo(engine::World& world) { world.SetService<PushService>(this); }
