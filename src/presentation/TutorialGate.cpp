/*
 * Answers from the tutorialManager whether the walk-through holds the player back. A world without
 * that manager counts as having no walk-through running, so both gates are open there.
 */
#include "presentation/TutorialGate.h"

#include "core/scriptManager.h"

tutorialManager::PROGRESS TutorialProgress(engine::World& world) {
  tutorialManager* tutorial = scriptManager::Get<tutorialManager>(world);
  return tutorial ? tutorial->GetProgress() : tutorialManager::PROGRESS::NONE;
}

bool TutorialIsOver(engine::World& world) { return TutorialProgress(world) == tutorialManager::PROGRESS::NONE; }

bool TutorialAllowsServing(engine::World& world) {
  tutorialManager* tutorial = scriptManager::Get<tutorialManager>(world);
  // While the walk-through runs, kServeState is the one state that lets serving through.
  return !tutorial || tutorial->GetProgress() == tutorialManager::PROGRESS::NONE ||
         tutorial->state == tutorialManager::kServeState;
}
