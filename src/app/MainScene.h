#pragma once

namespace engine {
class World;
struct Scene;
}  // namespace engine

// Builds the diner's main scene from the scene files in data/scenes/main and the parts every
// screen shares (see BuildScreen). A broken scene file is reported line by line and the app
// ends (it cannot run without its managers).
void BuildMainScene(engine::World& world, engine::Scene& scene);
