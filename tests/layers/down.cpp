// The same core file reaching down to the engine and across its own layer: this must compile,
// so the refusal of up.cpp is about the layer and nothing else.
#include "core/TimeManager.h"
#include "engine/World.h"
