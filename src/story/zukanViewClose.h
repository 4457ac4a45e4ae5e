#pragma once

#include "presentation/CloseParent.h"

// The close button of a view over the collection book (the detail view, the story book): a
// tap or the back key closes the view, but the back key belongs first to a conversation or a
// wish strip shown over it.
class zukanViewClose : public ParentCloseButton<zukanViewClose> {
 public:
  bool BackKeyCloses() const;
};
