/*
 * A click here writes one debug line and changes nothing.
 */
#include "story/eventBG.h"

#include "engine/Log.h"

void eventBG::OnPointerClick(const engine::PointerEvent&) { engine::Log::Debug("BG"); }
