#pragma once

namespace engine {
class ComponentTypes;
}

// The story components as the scene files name them.
void AddStoryTypes(engine::ComponentTypes& types);
