#pragma once

#include "Audio.h"

namespace soundgen {

// A small room (parallel damped combs into all-passes, a little different on each side): the
// diner's wooden room around the music.
class Reverb {
 public:
  // feedback 0..1 sets the length of the tail, damping 0..1 how quickly it darkens.
  Reverb(double feedback, double damping);

  // Adds the room's answer to send into out (as long as send) as a loop: the tail of the end is
  // heard at the start.
  void AddLoop(const Samples& send, Stereo& out, float wet) const;

 private:
  double feedback_;
  double damping_;
};

}  // namespace soundgen
