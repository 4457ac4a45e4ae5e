#include "presentation/TutorialGate.h"

// The walk-through is not in the game yet, so there is never one running; when it lands this
// asks tutorialManager.GetProgress() through the registry.
bool TutorialIsOver(engine::World& /*world*/) { return true; }
