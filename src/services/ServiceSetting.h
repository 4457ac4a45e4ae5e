#pragma once

#include <string>

namespace engine {
class World;
}

// The setting of that name, or `fallback` (the scene's configured value) where the world has
// no settings or the setting is not given: how a release names its own ad units and addresses.
std::string ServiceSetting(const engine::World& world, const char* name,
                           const std::string& fallback);
