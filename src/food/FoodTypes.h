#pragma once

namespace engine {
class ComponentTypes;
}

// The food and cooking components as the scene files name them.
void AddFoodTypes(engine::ComponentTypes& types);
