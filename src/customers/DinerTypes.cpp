#include "customers/CustomerTypes.h"
#include "engine/SceneFile.h"

void AddDinerTypes(engine::ComponentTypes& /*types*/) {}
