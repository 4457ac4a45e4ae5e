#pragma once

#include "Texture.h"

namespace artgen {

// Advertising: the local ad network's banner, interstitial, medium rectangle and video (in
// Japanese and Chinese, each marked as an advertisement), its close button and busy spinner,
// and the game's own video offer icon, offer picture, recommendation icon and house picture.
void addAds(Catalog& out);

}  // namespace artgen
