#pragma once

namespace engine {
class ComponentTypes;
}

// The customer components as the scene files name them.
void AddCustomerTypes(engine::ComponentTypes& types);
