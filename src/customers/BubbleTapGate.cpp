#include "customers/BubbleTapGate.h"

#include "core/ClassWide.h"
#include "presentation/AnyObjectExists.h"

bool ScreenInFrontOfBubbles(engine::World& world) {
  return classWide(world).gameManager.windowOpen != 0 ||
         AnyObjectExists(world, {"SnsWindow(Clone)", "AdPopWindow", "ReviewWindow(Clone)",
                                 "EventManager(Clone)"});
}
