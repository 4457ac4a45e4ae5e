#pragma once

#include "Texture.h"

namespace artgen {

// Fever mode: the announcement, the time gauge and the confetti.
void addFever(Catalog& out);

}  // namespace artgen
