#pragma once

namespace engine {
class ComponentTypes;
}

// The platform-service components as scene files name them.
void AddServiceTypes(engine::ComponentTypes& types);
