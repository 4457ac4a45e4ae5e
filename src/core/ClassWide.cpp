/*
 * Builds the per-world shared state, binding its preference store to what the world provides, and
 * hands it out.
 */
#include "core/ClassWide.h"

#include "engine/Settings.h"
#include "engine/World.h"

ClassWide::ClassWide(engine::World& world)
    : preferenceStore(world.prefs(), world.dataFolder(),
                      world.settingsOrNone().GetString("legacyPrefsKey"), world.deviceId()) {}

ClassWide& classWide(engine::World& world) { return world.Shared<ClassWide>(); }
