#pragma once

namespace engine {

class ComponentTypes;

// The engine's own components as scene files name them ("Image", "Text", "Button", ...).
// docs/data-formats.md lists their fields.
void AddEngineTypes(ComponentTypes& types);

}  // namespace engine
