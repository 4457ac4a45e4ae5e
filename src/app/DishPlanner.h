#pragma once

namespace engine {
class World;
}

// What the simple player cooks next, from what the screen shows: the counter, the stove, the
// dish list and the seated customers. It keeps a few portions of each dish on the counter and,
// while there is room, one dish of each ordering category. Among the dishes it can pay for now
// it prefers the dish a seated customer's story waits for, then a dish never cooked, then one
// that will soon open another, then the seated customers' favourites and the better earners;
// a dish that has run its course is left to sell out, so that its slot takes a better one.
class DishPlanner {
 public:
  // The dish to cook now, or -1 when the counter is stocked well enough or nothing fits.
  static int Next(engine::World& world);
};
