#include "Brass.h"
#include "Effects.h"
#include "ElectricPiano.h"
#include "Mixing.h"
#include "Modal.h"
#include "Percussion.h"
#include "Phrase.h"
#include "Pluck.h"

namespace soundgen {

// The jingles are in C major, the key of both music tracks, so that good news arriving over the
// music never clashes with it.

// A batch is ready: a quick marimba run up to the octave, small and cheerful, heard often.
Samples FoodReady() {
  Samples out = PlayPhrase(Modal::Marimba(), "g5:.5 c6 e6 g6 c7:2^", 300, 1);
  MixInto(out, PlayPhrase(Modal::MusicBox(), "r:2 c7:2", 300, 11), 0, 0.35f);
  return out;
}

// Equipment built: two taps of the hammer, then a koto run up the scale onto a full chord.
Samples Built() {
  Samples out = PlayPhrase(Modal::WoodBlock(), "g4:1^ g4:1 r:1", 300, 21);
  MixInto(out, PlayPhrase(Pluck::Koto(), "r:2.5 c5:.5 d5 e5 g5 a5 c6:3^", 300, 31), 0, 0.8f);
  MixInto(out, PlayPhrase(ElectricPiano(), "r:5 c4+g4+c5+e5:3", 300, 41), 0, 0.4f);
  MixInto(out, PlayPhrase(Modal::SmallBell(), "r:5 c7:3", 300, 51), 0, 0.15f);
  return out;
}

// A new dish: the most delightful of all, a music-box sparkle over a bright chord.
Samples NewDish() {
  Samples out = PlayPhrase(Modal::MusicBox(), "c6:.5 e6 g6 c7 e7 g7:.5 e7 c8:3^", 320, 61);
  MixInto(out, PlayPhrase(Modal::Marimba(), "c5:.5 e5 g5 c6 e6 g6:1 c7:3", 320, 71), 0, 0.5f);
  MixInto(out, PlayPhrase(ElectricPiano(), "r:3.5 c4+e4+g4+b4+d5:3", 320, 81), 0, 0.35f);
  MixInto(out, PlayPhrase(Modal::SmallBell(), "r:3.5 g7:1 c8:2", 320, 91), 0, 0.12f);
  return out;
}

// The shop grows: a little fanfare, a triplet pick-up onto a held chord with a drum under it.
Samples ShopLevelUp() {
  const Brass horn;
  // Each pick-up note is tongued short, so the three are heard apart.
  Samples out = PlayPhrase(horn, "g4:1/6 r g4 r g4 r c5:2.5^", 130, 101);
  MixInto(out, PlayPhrase(horn, "e4:1/6 r e4 r e4 r g4:2.5^", 130, 111), 0, 0.7f);
  MixInto(out, PlayPhrase(horn, "c4:1/6 r c4 r c4 r e4:2.5^", 130, 121), 0, 0.6f);
  MixInto(out, PlayPhrase(Percussion(Percussion::Kind::Kick), "r:1 g2:1^", 130, 131), 0, 0.6f);
  MixInto(out, PlayPhrase(Modal::SmallBell(), "r:1 c7:2", 130, 141), 0, 0.2f);
  return out;
}

// A new story: warm and curious, a koto figure that stops on a question over a soft chord.
Samples NewStory() {
  Samples out = PlayPhrase(Pluck::Koto(), "g5:.5 a5 c6 e6:.5 d6:2^", 200, 151);
  MixInto(out, PlayPhrase(ElectricPiano(), "f4+a4+c5+g5:4", 200, 161), 0, 0.45f);
  MixInto(out, PlayPhrase(Modal::MusicBox(), "r:2 d7:2_", 200, 171), 0, 0.25f);
  return out;
}

// The maker's logo: a rising chime settling on a ringing chord.
Samples LogoChime() {
  Samples out = PlayPhrase(Modal::MusicBox(), "g5:1 c6 e6 g6+c7:3^", 200, 181);
  MixInto(out, PlayPhrase(Modal::SmallBell(), "r:3 c7:3_", 200, 191), 0, 0.25f);
  MixInto(out, PlayPhrase(ElectricPiano(), "r:3 c4+g4+e5:3_", 200, 201), 0, 0.35f);
  return out;
}

}  // namespace soundgen
