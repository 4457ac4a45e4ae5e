#pragma once

#include <vector>

#include "Instrument.h"

namespace soundgen {

// A struck object as a sum of decaying resonances: wooden bars, music-box tines, small bells,
// coins. The presets are the timbres the game uses.
class Modal : public Instrument {
 public:
  struct Mode {
    double ratio;  // frequency as a multiple of the note's
    double gain;
    double decay;  // seconds to fall by 60 dB at the reference pitch
  };
  struct Settings {
    std::vector<Mode> modes;
    double attack = 0.001;
    // Each mode sounds as two partials this many cents apart, which makes metal shimmer.
    double beatingCents = 0.0;
    // Amount of the noise click of the mallet or striker.
    double click = 0.0;
    // Decays shorten above this pitch (and lengthen below), as real bars and bells do.
    double referenceHz = 440.0;
  };

  explicit Modal(Settings settings);

  // Soft-mallet marimba: warm low bar with its tuned overtones.
  static Modal Marimba();
  // Music-box tine: pure, bright and long.
  static Modal MusicBox();
  // Small brass bell (shop door bell, order bell): inharmonic and shimmering.
  static Modal SmallBell();
  // Wooden block: a hollow "pok", short.
  static Modal WoodBlock();
  // Thin metal disc: the bright ring of a coin.
  static Modal Coin();

  Samples Play(const NoteEvent& note) const override;

 private:
  Settings settings_;
};

}  // namespace soundgen
