/*
 * Ties the back key to the tutorial's state, asked afresh at each call.
 */
#include "food/cookWindowClose.h"

#include "presentation/TutorialGate.h"

bool cookWindowClose::BackKeyCloses() const { return TutorialIsOver(world()); }
