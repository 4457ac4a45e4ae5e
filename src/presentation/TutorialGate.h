#pragma once

namespace engine {
class World;
}

// Whether the first-run walk-through is over (its progress is NONE), as the back key and the
// windows ask before acting.
bool TutorialIsOver(engine::World& world);
