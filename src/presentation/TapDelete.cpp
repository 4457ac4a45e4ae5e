/*
 * Destroys its own object when the pointer is released anywhere.
 */
#include "presentation/TapDelete.h"

#include "engine/World.h"

void TapDelete::Configure(engine::Config&, engine::SceneLinks&) {}

void TapDelete::Update() {
  if (world().input().GetPointerUp()) world().Destroy(gameObject());
}
