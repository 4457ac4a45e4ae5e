#pragma once

#include "Texture.h"

namespace artgen {

// The equipment's own pictures: the pieces that stand on tables and by the entrance, the old
// fixtures two of them replace, BUILD/icon00..12 for the equipment window's rows and its
// built stamp.
void addEquipment(Catalog& out);

}  // namespace artgen
