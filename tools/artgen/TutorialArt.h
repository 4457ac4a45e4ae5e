#pragma once

#include "Texture.h"

namespace artgen {

// UI/tutorial_bg0..4: the walk-through's dark overlays, each open where its step asks to touch.
void addTutorial(Catalog& out);

}  // namespace artgen
