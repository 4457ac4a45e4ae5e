#include "services/AdRandom.h"

#include "engine/Random.h"
#include "engine/World.h"

namespace {

// Any fixed number unlike the seeds people type: the two sources must not run in step.
constexpr uint64_t kAdvertisingSalt = 0x9e3779b97f4a7c15ull;

struct AdRandomSource {
  explicit AdRandomSource(engine::World& world) : random(world.seed() ^ kAdvertisingSalt) {}
  engine::Random random;
};

}  // namespace

engine::Random& AdRandom(engine::World& world) { return world.Shared<AdRandomSource>().random; }
