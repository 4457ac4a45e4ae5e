#pragma once

#include "presentation/CloseParent.h"

// The cook window's close button: closes the window (its parent) with the cancel click. The
// back key does the same once the walk-through is over; during it the window stays.
class cookWindowClose : public ParentCloseButton<cookWindowClose> {
 public:
  bool BackKeyCloses() const;
};
