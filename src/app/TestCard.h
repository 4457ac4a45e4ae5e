#pragma once

namespace engine {
class World;
struct Scene;
}  // namespace engine

// A scene that shows the desktop backend at work: the letterboxed layout, pictures, motion,
// Japanese and Chinese text, a button with a sound, and a tap anywhere else to go on to "main".
// Built under "main" too (until the diner's own main scene exists), it says so and stays put.
void BuildTestCard(engine::World& world, engine::Scene& scene);
