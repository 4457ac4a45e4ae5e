#pragma once

#include "Painter.h"

// One drawing routine for every person in the diner: the ten customers, the grandmother and
// the grandfather's portrait. A Look says who someone is (hair, clothes, colours, build); a
// Pose says what they are doing in one frame. Figures are about 2.5 heads tall.
namespace artgen {

enum class Hair { Parted, Spiky, Bob, BaldRim, Ponytail, Wavy, Bun, Cropped, Pigtails, Long };
enum class Hat { None, Beret, Cap, Hachimaki, NurseCap, Headscarf, Flat };
enum class Outfit {
  Suit,
  TeeShorts,
  Blouse,
  Cardigan,
  Apron,
  Smock,
  Happi,
  Nurse,
  Jacket,
  Kappogi,
  Samue
};

struct Look {
  Rgb skin = pal::skin;
  Rgb hair;
  Hair hairStyle = Hair::Parted;
  Hat hat = Hat::None;
  Rgb hatColor = pal::white;
  Outfit outfit = Outfit::Suit;
  Rgb top;     // main garment
  Rgb bottom;  // trousers or skirt
  Rgb accent;  // tie, scarf, ribbon, apron, badge
  Rgb shoes = pal::woodDeep;
  bool skirt = false;
  bool glasses = false;
  bool mustache = false;
  bool freckles = false;
  bool wrinkles = false;   // smile lines of the older folk
  double headRadius = 24;  // child heads are a touch smaller, but bodies shrink more
  double torso = 30;
  double legs = 18;
  double width = 1.0;  // build: stout > 1 > slight
};

enum class View { Front, Back };
enum class Eyes { Open, Smile, Closed, Wide, Blink };
enum class Mouth { Smile, Open, Chew, Small, Sip, Grin };
// Things a figure can hold, drawn with the hands.
enum class Prop { None, RiceBowl, BowlAndChopsticks, Pan, Teacup, PlateAndSponge };

struct Vec {
  double x = 0, y = 0;
};

struct Pose {
  View view = View::Front;
  bool seated = false;
  double bob = 0;       // whole-body lift in units (walk bounce, breathing)
  double lean = 0;      // torso and head sway in degrees (+ to the viewer's right)
  double headTilt = 0;  // extra head tilt in degrees
  double headLift = 0;  // head raised (+) or dropped (-) relative to the shoulders
  // Feet and hands relative to the hip centre / shoulder centre (units, y down).
  Vec footL{-7, 0}, footR{7, 0};
  double liftL = 0, liftR = 0;  // a foot raised off the floor
  Vec handL{-15, 20}, handR{15, 20};
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  Prop prop = Prop::None;
  double propTilt = 0;    // degrees; a tipped bowl, a tossed pan
  double steam = -1;      // >= 0 draws rising steam with this phase
  int bubbles = 0;        // soap bubbles around the hands
  double noseBubble = 0;  // dozing: size of the bubble, 0 for none
};

// Draws the figure with its feet centred at (cx, feetY), `scale` times the unit size.
void drawChibi(Painter& p, const Look& look, const Pose& pose, double cx, double feetY,
               double scale);

// Just the head and shoulders, for face icons and conversation portraits.
void drawBust(Painter& p, const Look& look, Eyes eyes, Mouth mouth, double cx, double cy,
              double scale);

}  // namespace artgen
