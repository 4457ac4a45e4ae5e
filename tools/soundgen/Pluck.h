#pragma once

#include "Instrument.h"

namespace soundgen {

// A plucked string (Karplus-Strong): the koto-like lead of the music and the plucks of jingles.
class Pluck : public Instrument {
 public:
  struct Settings {
    // Seconds for a note at the reference pitch to fall by 60 dB while held.
    double decay = 2.4;
    double referenceHz = 440.0;
    // 0..1: how much of the attack's high end survives; lower is darker and rounder.
    double brightness = 0.7;
    // Where the string is plucked, as a fraction of its length; nearer the end is thinner.
    double pluckPosition = 0.18;
    // Seconds the string takes to fall silent once the note is let go.
    double release = 0.12;
  };

  explicit Pluck(Settings settings);

  // Koto-like: bright attack, clear tone, plucked near the bridge.
  static Pluck Koto();

  Samples Play(const NoteEvent& note) const override;

 private:
  Settings settings_;
};

}  // namespace soundgen
