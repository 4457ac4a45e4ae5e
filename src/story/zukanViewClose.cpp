/*
 * Keeps the back key from closing the view under a conversation or strip.
 */
#include "story/zukanViewClose.h"

#include "presentation/AnyObjectExists.h"
#include "story/EventManager.h"

bool zukanViewClose::BackKeyCloses() const {
  return !AnyObjectExists(world(), {EventManager::kCloneName, EventManager::kTanzakuDetail});
}
