#pragma once

namespace engine {
class ComponentTypes;
}

// The notice board's and the effects' component types, for scene files.
void AddGuidanceTypes(engine::ComponentTypes& types);
