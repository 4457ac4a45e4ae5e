#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

// The runner's view of the collection book: whether it is open, its page, the customer of the
// detail view (-1 when none) and whether the story book is open.
nlohmann::json ZukanSnapshot(engine::World& world);
