/*
 * Registers the indicator under its base type, whichever implementation is lent.
 */
#include "platform/services/BusyIndicator.h"

#include "engine/World.h"

void BusyIndicator::LendTo(engine::World& world) { world.SetService<BusyIndicator>(this); }
