#pragma once

#include <string>

#include "Texture.h"

// Pictures for people to look at, not for the game: every texture tiled with its name, and a
// mock of the main screen put together from the textures at their documented places.
namespace artgen {

bool writeContactSheet(const Catalog& catalog, const std::string& path);
bool writeMockScene(const Catalog& catalog, const std::string& path);

}  // namespace artgen
