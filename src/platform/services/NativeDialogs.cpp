/*
 * Registers the dialogs under their abstract type, whatever class implements them.
 */
#include "platform/services/NativeDialogs.h"

#include "engine/World.h"

void NativeDialogs::LendTo(engine::World& world) { world.SetService<NativeDialogs>(this); }
