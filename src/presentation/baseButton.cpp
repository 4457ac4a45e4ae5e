/*
 * Writes one log line per tap, and takes nothing from the scene configuration.
 */
#include "presentation/baseButton.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

void baseButton::Configure(engine::Config&, engine::SceneLinks&) {}

void baseButton::OnPointerClick(const engine::PointerEvent&) {
  engine::Log::Info("Click : " + gameObject()->name());
}
