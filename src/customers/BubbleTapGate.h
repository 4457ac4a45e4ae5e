#pragma once

namespace engine {
class World;
}

// Whether a screen stands in front of the diner's bubbles: the share, advertisement, review or
// conversation screen, or any window. Taps on order, payment and story bubbles are refused
// then, and not remembered.
bool ScreenInFrontOfBubbles(engine::World& world);
