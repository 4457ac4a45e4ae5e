/*
 * Looks the conversation up afresh at each question, so no state can go stale.
 */
#include "presentation/closeButton.h"

#include "engine/World.h"
#include "presentation/ScreenNames.h"

bool closeButton::BackKeyCloses() const { return !world().Find(screenNames::kConversation); }
