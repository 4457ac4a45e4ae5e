/*
 * Refuses bubble taps while a window is counted as open or one of four named screens exists; the
 * search by name runs only when the count is zero.
 */
#include "customers/BubbleTapGate.h"

#include "core/ClassWide.h"
#include "presentation/AnyObjectExists.h"
#include "presentation/ScreenNames.h"

bool ScreenInFrontOfBubbles(engine::World& world) {
  return classWide(world).gameManager.windowOpen != 0 ||
         AnyObjectExists(world, {screenNames::kSnsWindow, screenNames::kAdPopWindow,
                                 screenNames::kReviewWindow, screenNames::kConversation});
}
