/*
 * Registers the network with the world under the AdNetwork type, whichever subclass it is.
 */
#include "platform/services/AdNetwork.h"

#include "engine/World.h"

void AdNetwork::LendTo(engine::World& world) { world.SetService<AdNetwork>(this); }
