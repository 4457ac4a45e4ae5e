#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

// The runner's view of screenshot sharing: the storage permission, the screenshot running and
// its name, the posts handed to the share plugin ({network, path}), the message boxes shown
// and whether the busy indicator shows.
nlohmann::json ShareSnapshot(engine::World& world);
