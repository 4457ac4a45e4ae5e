/*
 * Builds the grandmother's 28 catalogue entries, one for each frame of the five activities. A
 * table pairs each activity with its frame count and a function that turns a zero-based frame
 * number into a pose. The pose is worked out while the catalogue is filled, and the stored
 * callback later draws it with the shared look. Sleep frames also get a stool behind the figure
 * and letters over it.
 */
#include <cmath>

#include "People.h"
#include "Sections.h"

// The grandmother's five activities. Frame counts follow the order tables of her state
// machine: cook 7, idle 4, sleep 4, drink 6, wash 7.
namespace artgen {

namespace {

constexpr int kFrame = 160;
// The feet row lies 72 pixels below the middle of the 160 pixel frame, the same distance as
// kGrandmaFeet in Layout.cpp. Change both together or she will float above or sink into the floor.
constexpr double kFeet = 152;
constexpr double kScale = 1.35;

Pose standing() {
  Pose p;
  p.footL = {-7, 0};
  p.footR = {7, 0};
  return p;
}

// Tossing fried rice: the pan rises, tips and comes back down.
Pose cook(int f) {
  static const double lift[] = {0, 4, 9, 12, 8, 3, 1};
  static const double tilt[] = {0, -8, -20, -28, -14, -4, 2};
  Pose p = standing();
  p.prop = Prop::Pan;
  p.handR = {14, 16 - lift[f]};
  // The left hand follows at 40 percent of the lift. At frame 3 the right hand is at 16 - 12 = 4
  // and the left at 18 - 4.8 = 13.2.
  p.handL = {-12, 18 - lift[f] * 0.4};
  p.propTilt = tilt[f];
  p.lean = f >= 2 && f <= 4 ? 3 : 0;
  p.mouth = f == 3 ? Mouth::Open : Mouth::Smile;
  p.eyes = f == 3 ? Eyes::Wide : Eyes::Open;
  p.steam = f / 7.0;
  return p;
}

Pose idle(int f) {
  Pose p = standing();
  p.handL = {-4, 22};
  p.handR = {4, 22};
  p.bob = f == 1 ? 1 : 0;
  p.eyes = f == 2 ? Eyes::Blink : f == 3 ? Eyes::Smile : Eyes::Open;
  p.headTilt = f == 3 ? 6 : 0;
  return p;
}

// Dozing on her stool: the head nods and the nose bubble swells and shrinks.
Pose sleep(int f) {
  static const double bubble[] = {0, 3.5, 6, 2.5};
  Pose p;
  p.seated = true;
  p.footL = {-8, 0};
  p.footR = {8, 0};
  p.handL = {-6, 24};
  p.handR = {6, 24};
  p.eyes = Eyes::Closed;
  p.mouth = Mouth::Small;
  p.headLift = f == 2 ? -3 : -1;
  p.headTilt = f == 2 ? 12 : 8;
  p.noseBubble = bubble[f];
  return p;
}

// A cup of green tea: raise, sip, lower, sigh.
Pose drink(int f) {
  static const double cupY[] = {18, 8, -2, -3, 9, 18};
  static const double cupTilt[] = {0, 8, 24, 32, 10, 0};
  Pose p = standing();
  p.prop = Prop::Teacup;
  p.handL = {-2, cupY[f]};
  p.handR = {6, cupY[f] + 4};
  p.propTilt = cupTilt[f];
  p.eyes = f >= 2 && f <= 3 ? Eyes::Closed : f >= 4 ? Eyes::Smile : Eyes::Open;
  p.mouth = f >= 2 && f <= 3 ? Mouth::Sip : f == 5 ? Mouth::Grin : Mouth::Smile;
  p.steam = f == 0 || f == 5 ? f / 6.0 : -1;
  return p;
}

// Scrubbing a plate: the sponge circles and the suds grow.
Pose wash(int f) {
  // Seven equal steps make one full circle, so frame 6 leads back into frame 0 without a repeated
  // position.
  const double a = f * 2 * M_PI / 7;
  Pose p = standing();
  p.prop = Prop::PlateAndSponge;
  p.handL = {-10, 20};
  p.handR = {4 + std::cos(a) * 5, 16 + std::sin(a) * 3};
  // Integer division after the multiplication gives 1, 1, 2, 3, 4, 5, 6 over the seven frames.
  p.bubbles = 1 + f * 5 / 6;
  p.eyes = f % 3 == 2 ? Eyes::Smile : Eyes::Open;
  p.lean = std::sin(a) * 2;
  return p;
}

struct Activity {
  const char* name;
  // Bounds the argument passed to pose. The arrays inside the pose functions have exactly this
  // many entries, so a larger count needs longer arrays too.
  int frames;
  Pose (*pose)(int);
  const char* use;
};

const Activity kActivities[] = {
    {"cook", 7, cook, "cooking at the stove"},   {"idle", 4, idle, "idle at one of her spots"},
    {"sleep", 4, sleep, "dozing on her stool"},  {"drink", 6, drink, "sipping tea"},
    {"wash", 7, wash, "washing up at the sink"},
};

void drawStool(Painter& p) {
  const double cx = kFrame / 2.0, top = kFeet - 28;
  p.softShadow(cx, kFeet, 24, 5, 0.3);
  for (int side : {-1, 1}) p.line(cx + side * 13, top + 4, cx + side * 17, kFeet, pal::woodDark, 5);
  p.ellipse(cx, top, 20, 6);
  p.fillShaded(pal::woodLight, 0.2, 0.15, 2);
}

void drawZs(Painter& p, int f) {
  // Frames 0 to 3 show 1, 2, 3 and 1 letters, each further one 10 pixels right, 10 up and 3
  // larger.
  for (int k = 0; k <= f % 3; ++k) {
    p.text("Z", kFrame / 2.0 + 34 + k * 10, 34 - k * 10.0, 13 + k * 3, pal::indigo, true, 0, 3,
           pal::white);
  }
}

}  // namespace

void addGrandma(Catalog& out) {
  const Look look = people::grandmother().look;
  for (const Activity& a : kActivities) {
    for (int f = 0; f < a.frames; ++f) {
      const std::string activity = a.name;
      const Pose pose = a.pose(f);
      // The callback captures copies, because the loop variables are gone by the time it draws.
      out.push_back({"BACHAN/bachan_" + activity + twoDigits(f + 1), kFrame, kFrame,
                     std::string("grandmother ") + a.use + ", frame " + std::to_string(f + 1),
                     [look, pose, activity, f](Painter& p) {
                       if (activity == "sleep") drawStool(p);
                       drawChibi(p, look, pose, kFrame / 2.0, kFeet, kScale);
                       if (activity == "sleep") drawZs(p, f);
                     }});
    }
  }
}

}  // namespace artgen
