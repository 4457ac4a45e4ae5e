#include "presentation/TutorialGate.h"

#include "core/scriptManager.h"

bool TutorialIsOver(engine::World& world) {
  const WalkThrough* tutorial = scriptManager::Find<WalkThrough>(world);
  return !tutorial || tutorial->IsOver();
}
