/*
 * Starts the platform's busy indicator and stops it once: _isShow is set only after a real start,
 * so OnDestroy may call Hide again after an earlier Hide.
 */
#include "services/Indicator.h"

#include "engine/World.h"
#include "platform/services/BusyIndicator.h"

void Indicator::Start() {
  BusyIndicator* busy = world().GetService<BusyIndicator>();
  if (!busy) return;
  busy->Start();
  _isShow = true;
}

void Indicator::OnDestroy() { Hide(); }

void Indicator::Hide() {
  if (!_isShow) return;
  if (BusyIndicator* busy = world().GetService<BusyIndicator>()) busy->Stop();
  _isShow = false;
}
