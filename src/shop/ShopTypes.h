#pragma once

namespace engine {
class ComponentTypes;
}

// The shop growth components as the scene files name them.
void AddShopTypes(engine::ComponentTypes& types);
