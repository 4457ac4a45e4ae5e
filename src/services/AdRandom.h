#pragma once

namespace engine {
class Random;
class World;
}  // namespace engine

// The advertising's own randomness (when the offer icon comes, whether the house advertisement
// shows), seeded from the world's seed: reproducible like the rest, and kept apart from the
// game's source, so that whether a build has advertising never changes what the diner does.
engine::Random& AdRandom(engine::World& world);
