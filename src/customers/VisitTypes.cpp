#include "customers/CustomerTypes.h"
#include "engine/SceneFile.h"

void AddVisitTypes(engine::ComponentTypes& /*types*/) {}
