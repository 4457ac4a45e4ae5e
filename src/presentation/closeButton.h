#pragma once

#include "presentation/CloseParent.h"

// A close button that destroys its parent, on a tap or on the back key (not while a
// conversation is showing: the back key belongs to it then).
class closeButton : public ParentCloseButton<closeButton> {
 public:
  bool BackKeyCloses() const;
};
