/*
 * Writes a single log line at start and touches no other state.
 */
#include "services/pellam.h"

#include "engine/Log.h"

void pellam::Start() {
  engine::Log::Info("pellam: init (no native support library on this platform)");
}
