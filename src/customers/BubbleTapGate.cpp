#include "customers/BubbleTapGate.h"

#include "core/gameManager.h"
#include "presentation/AnyObjectExists.h"

bool ScreenInFrontOfBubbles(engine::World& world) {
  return gameManager::windowOpen != 0 ||
         AnyObjectExists(world, {"SnsWindow(Clone)", "AdPopWindow", "ReviewWindow(Clone)", "EventManager(Clone)"});
}
