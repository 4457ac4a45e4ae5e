/*
 * Registers the object under the base type, whatever its concrete class.
 */
#include "platform/services/RewardedVideos.h"

#include "engine/World.h"

void RewardedVideos::LendTo(engine::World& world) { world.SetService<RewardedVideos>(this); }
