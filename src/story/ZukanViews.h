#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class World;
}  // namespace engine

// What the book's snapshot says of the two views over it and over the conversation: `tanzaku`,
// the customer whose wish strip shows (-1 when none), and `ending`, the ending's state (-1
// when none). Fills them into `zukan`, an object or null.
void FillZukanViews(engine::World& world, nlohmann::json& zukan);
