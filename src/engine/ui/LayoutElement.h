#pragma once

#include "engine/Component.h"

namespace engine {

// What a row tells the layout group above it about its height. Negative means not set.
class LayoutElement : public Behaviour<LayoutElement> {
 public:
  float minHeight = -1;
  float preferredHeight = -1;
  bool ignoreLayout = false;  // the group leaves this row where it is and stacks the others
};

}  // namespace engine
