#pragma once

namespace engine {
class ComponentTypes;
}

// The game core's components as the scene files name them.
void AddCoreTypes(engine::ComponentTypes& types);
