#pragma once

namespace engine {
class ComponentTypes;
}

// The presentation components (texts, fonts, sound, windows, menus and the small user-interface
// helpers) as scene files name them: by their class names.
void AddPresentationTypes(engine::ComponentTypes& types);
