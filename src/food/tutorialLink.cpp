/*
 * Passes kitchen events to the walk-through: a tap goes to the manager if there is one, a finished
 * dish sets a class-wide flag that needs no manager object.
 */
#include "food/tutorialLink.h"

#include "core/ClassWide.h"
#include "core/scriptManager.h"
#include "guidance/tutorialManager.h"

namespace tutorialLink {

void TapButton(engine::World& world) {
  if (tutorialManager* tutorial = scriptManager::Get<tutorialManager>(world)) tutorial->TapButton();
}

void FoodComp(engine::World& world) { classWide(world).tutorialManager.isFoodComp = true; }

}  // namespace tutorialLink
