#pragma once

#include "Texture.h"

namespace artgen {

// Sharing a screenshot: the camera icon and the network buttons of the share window.
void addShare(Catalog& out);

}  // namespace artgen
