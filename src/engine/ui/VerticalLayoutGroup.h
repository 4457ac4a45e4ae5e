#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {

class GameObject;

// Stacks the active children of its object from top to bottom inside its rectangle, each
// taking its layout height (see RowHeight), with padding around them and spacing between.
// It can also size its object's height to the rows, so the content of a scroll area grows
// as rows are added.
class VerticalLayoutGroup : public Behaviour<VerticalLayoutGroup> {
 public:
  enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
  };
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  Padding padding;
  float spacing = 0;
  Alignment childAlignment = Alignment::UpperLeft;
  // Sets the object's height to PreferredHeight(); the pivot stays where it is, so content
  // pivoted at its top grows downwards.
  bool fitHeight = false;

  // A row's height in the stack: the larger of its layout element's minimum and preferred
  // heights where set, else its own height.
  static float RowHeight(const GameObject& row);
  // The height the rows need, padding included.
  float PreferredHeight() const;
  // Places the rows now (nested groups first). Runs every LateUpdate; a scroll area also calls
  // it on its content before measuring, as it runs earlier in the frame.
  void Rebuild();

  void LateUpdate() override { Rebuild(); }

 private:
  std::vector<GameObject*> Rows() const;
};

}  // namespace engine
