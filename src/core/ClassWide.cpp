#include "core/ClassWide.h"

#include "engine/World.h"

ClassWide& classWide(engine::World& world) { return world.Shared<ClassWide>(); }
