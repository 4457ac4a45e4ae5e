#pragma once

namespace engine {
class ComponentTypes;
}

// The customer components as the scene files name them.
void AddCustomerTypes(engine::ComponentTypes& types);
// One visit: the customer object, its eating gauge and the dishes on its table.
void AddVisitTypes(engine::ComponentTypes& types);
// The diner around the visits: doors, order and payment bubbles, the grandmother and her
// story bubble.
void AddDinerTypes(engine::ComponentTypes& types);
