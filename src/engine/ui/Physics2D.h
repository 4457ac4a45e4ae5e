#pragma once

#include "engine/Math.h"

namespace engine {

class World;
class GameObject;

// The object of the topmost collider at a world point, or null. Only colliders count here: a
// panel drawn over a collider does not hide it (the event system is the one to ask about taps).
GameObject* OverlapPoint(const World& world, Vec2 worldPoint);

}  // namespace engine
