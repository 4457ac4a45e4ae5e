#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

// The runner's view of the advertising: whether the banner shows, the closings counted towards
// the interstitial and whether one is loaded, whether a video is ready and its reward waits,
// whether the offer icon shows, and the house advertisement's status (null when it is gone).
nlohmann::json AdsSnapshot(engine::World& world);
