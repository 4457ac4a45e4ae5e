#pragma once

namespace engine {
class World;
}

// What the kitchen reports to the first-run walk-through ("tutorialManager").
namespace tutorialLink {

constexpr const char* kObjectName = "tutorialManager";
constexpr const char* kTapButton = "TapButton";

// A player action the walk-through may be waiting for (tutorialManager.TapButton).
void TapButton(engine::World& world);
// A cooked dish entered the stock (tutorialManager.isFoodComp).
void FoodComp(engine::World& world);

}  // namespace tutorialLink
