#include "presentation/TutorialGate.h"

#include "core/scriptManager.h"

bool TutorialIsOver(engine::World& world) {
  const WalkThrough* tutorial = scriptManager::Get<WalkThrough>(world);
  return !tutorial || tutorial->IsOver();
}
