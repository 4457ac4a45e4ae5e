#pragma once

namespace engine {
class World;
}

// What the kitchen tells the grandmother ("bachan") and asks her. She joins the diner with the
// customers; until then her messages find nobody and her story pause never holds.
namespace grandmaLink {

constexpr const char* kObjectName = "bachan";
constexpr const char* kToCook = "toCook";
constexpr const char* kToIdle = "toIdle";

// The queue's first batch starts: she goes to the stove ("toCook"), where her cooking starts
// the sizzle on the special sound channel.
void ToCook(engine::World& world);
// The queue is empty: she leaves the stove ("toIdle") and the sizzle stops.
void ToIdle(engine::World& world);
// Her story pause (bachan.isStoryStop): a new story conversation is playing.
bool isStoryStop(engine::World& world);
// A saved cooking queue was restored: she starts at the stove (bachan.isFoodTimer).
void MarkFoodTimer(engine::World& world);

}  // namespace grandmaLink
