/*
 * Assigns the static fields directly, so it needs no world and no instance of these classes.
 */
#include "app/ClassWide.h"

#include "core/gameManager.h"
#include "customers/bachan.h"
#include "guidance/tutorialManager.h"

void ResetClassWide() {
  gameManager::windowOpen = 0;
  bachan::isStoryStop = false;
  tutorialManager::isSitWait = false;
  tutorialManager::isFoodComp = false;
  tutorialManager::isEatWeight = false;
}
