#pragma once

namespace engine {
class World;
}

// What the collection book's new marks point at, read from the roster and the story flags.
namespace zukanNews {

// An event of the grandmother's story that has not been watched yet.
bool MainStory(engine::World& world);
// Customer c has an unwatched event, or has not been looked at in the book since first met.
bool Customer(engine::World& world, int c);

}  // namespace zukanNews
