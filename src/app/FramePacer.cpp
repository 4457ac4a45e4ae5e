#include "app/FramePacer.h"

bool FramePacer::Frame(float seconds, bool touched) {
  sinceTouch_ = touched ? 0 : sinceTouch_ + seconds;
  sinceDrawn_ += seconds;
  // Half a frame's slack, so that 30 frames a second give exactly `idleFps` drawn ones.
  bool draw = sinceTouch_ < kActiveSeconds || sinceDrawn_ + seconds / 2 >= idleSpacing_;
  if (draw) sinceDrawn_ = 0;
  return draw;
}
