#pragma once

namespace engine {
class World;
struct Scene;
}  // namespace engine

// Builds the title screen from the scene files in data/scenes/title and the parts every screen
// shares (see BuildScreen). It also brings the managers that outlive every scene change (sound,
// texts, fonts), so only one of each ever exists. A broken scene file is reported line by line
// and the app ends.
void BuildTitleScene(engine::World& world, engine::Scene& scene);

// Builds the house advertisement that the title loads over itself (data/scenes/housead).
void BuildHouseAdScene(engine::World& world, engine::Scene& scene);
