/*
 * Sets the world's frame timing when the component starts.
 */
#include "core/PerformanceManager.h"

#include "engine/World.h"

void PerformanceManager::Start() {
  world().time().vSync = false;
  world().time().targetFrameRate = 30;
}
