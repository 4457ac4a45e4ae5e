#pragma once

#include "guidance/tutorialManager.h"

namespace engine {
class World;
}

// What the rest of the game asks of the first-run walk-through, each answer one call to
// tutorialManager (NONE, no walk-through, where the scene has none).

// The walk-through's phase (tutorialManager.GetProgress).
tutorialManager::PROGRESS TutorialProgress(engine::World& world);
// Whether the walk-through is over (its progress is NONE), as the back key and the windows ask
// before acting.
bool TutorialIsOver(engine::World& world);
// Whether a tap on a customer's order bubble may serve: in normal play, and during the
// walk-through only at its serving step.
bool TutorialAllowsServing(engine::World& world);
