/*
 * Draws one whole person from a Look and a Pose by layering simple shapes from back to front. The
 * main routine puts the origin at the feet and paints the legs, then moves it to the hips and
 * leans everything above them. Clothing and arms share that hip-local space, where y points down,
 * W is half the body width and T the torso height. The painting order decides what hides what, so
 * calls cannot be rearranged freely.
 */
#include "Chibi.h"

#include <cmath>

#include "ChibiHead.h"
#include "ChibiProps.h"

namespace artgen {

namespace {

constexpr double kLimb = 9;  // thickness of arms and legs

// A limb: a thick round-capped line with the house outline around it.
void limb(Painter& p, double x0, double y0, double x1, double y1, const Rgb& c, double width) {
  // The outline pass is 3 units wider, so 1.5 units stay visible on each side of the colour: a
  // 9-unit arm takes up 12. Reversed, the outline would hide the colour.
  p.line(x0, y0, x1, y1, pal::outline, width + 3);
  p.line(x0, y0, x1, y1, c, width);
}

bool showsLegSkin(const Look& look) { return look.skirt || look.outfit == Outfit::TeeShorts; }

// Runs before the body leans, so the feet stay put while the torso sways. Only the x of a foot is
// read; its height comes from liftL or liftR when standing and is fixed when seated.
void drawLegs(Painter& p, const Look& look, const Pose& pose, double hipY) {
  const double hx = 6 * look.width;
  const Rgb legColor = showsLegSkin(look) ? look.skin : look.bottom;
  const double width = look.skirt ? kLimb - 1.5 : kLimb;
  if (pose.seated) {
    if (pose.view == View::Back) return;  // hidden by the body and the stool
    // Shins dangle from the stool, the lap comes towards the viewer.
    for (int side : {-1, 1}) {
      const Vec foot = side < 0 ? pose.footL : pose.footR;
      limb(p, side * hx, hipY + 5, foot.x, -7, legColor, width);
      p.ellipse(foot.x, -6, 5.2, 3.4);
      p.fillOutlined(look.shoes, 1.6);
    }
    // Painted after the shins to cover their upper ends: they start 5 units below hipY and the lap
    // reaches 8 below.
    p.roundRect(-hx - 8 * look.width, hipY - 3, 2 * (hx + 8 * look.width), 11, 5);
    p.fillShaded(look.skirt || showsLegSkin(look) ? look.bottom : legColor, 0.15, 0.1, 2.0);
    return;
  }
  for (int side : {-1, 1}) {
    const Vec foot = side < 0 ? pose.footL : pose.footR;
    const double lift = side < 0 ? pose.liftL : pose.liftR;
    limb(p, side * hx, hipY, foot.x, -3 - lift, legColor, width);
    if (look.outfit == Outfit::TeeShorts)
      limb(p, side * hx, hipY, side * hx, hipY + 5, look.bottom, width + 2);
    p.ellipse(foot.x, -2 - lift, 5.5, 3.5);
    p.fillOutlined(look.shoes, 1.6);
  }
}

// Leaves an unpainted path for the caller to fill. The lower edge curves to about 4.25, past the
// hip line at 0, and so overlaps the legs. With W 16, a flare of 4 puts the hem corners at 20
// instead of 17.
void torsoPath(Painter& p, double W, double T, double flare) {
  cairo_t* cr = p.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, -W + 4, -T);
  cairo_line_to(cr, W - 4, -T);
  cairo_curve_to(cr, W + 1, -T, W + 1, -T + 4, W + 1, -T + 8);
  cairo_line_to(cr, W + flare, 2);
  cairo_curve_to(cr, W + flare, 5, -W - flare, 5, -W - flare, 2);
  cairo_line_to(cr, -W - 1, -T + 8);
  cairo_curve_to(cr, -W - 1, -T + 4, -W - 1, -T, -W + 4, -T);
  cairo_close_path(cr);
}

// Front details of each outfit, over the torso in hip-local coordinates.
void outfitFront(Painter& p, const Look& look, double W, double T) {
  const Rgb& a = look.accent;
  switch (look.outfit) {
    case Outfit::Suit:
      p.polygon({-7, -T, 0, -T + 15, 7, -T});
      p.fillOutlined(pal::white, 1.4);
      p.polygon({-2, -T + 2, 2, -T + 2, 3, -T + 14, 0, -T + 17, -3, -T + 14});
      p.fillOutlined(a, 1.2);
      p.line(-7, -T, -2, -T + 20, look.top.darker(0.35), 1.4);
      p.line(7, -T, 2, -T + 20, look.top.darker(0.35), 1.4);
      for (double y : {-T + 21, -T + 27}) {
        p.circle(0, y, 1.5);
        p.fill(look.top.darker(0.45));
      }
      return;
    case Outfit::TeeShorts:
      cairo_new_path(p.cr());
      cairo_arc(p.cr(), 0, -T, 6, 0, M_PI);
      p.fill(look.skin);
      p.star(0, -T * 0.45, 6, a);
      return;
    case Outfit::Blouse:
      p.polygon({-8, -T, 0, -T + 7, -3, -T + 10, -9, -T + 5});
      p.fillOutlined(pal::white, 1.2);
      p.polygon({8, -T, 0, -T + 7, 3, -T + 10, 9, -T + 5});
      p.fillOutlined(pal::white, 1.2);
      p.polygon({0, -T + 7, -6, -T + 4, -6, -T + 11});
      p.fillOutlined(a, 1.0);
      p.polygon({0, -T + 7, 6, -T + 4, 6, -T + 11});
      p.fillOutlined(a, 1.0);
      return;
    case Outfit::Cardigan:
      p.polygon({-6, -T, 6, -T, 3, 2, -3, 2});
      p.fillOutlined(a, 1.2);
      for (int k = 0; k < 3; ++k) {
        p.circle(-4.5, -T + 10 + k * 7, 1.4);
        p.fill(look.top.darker(0.4));
      }
      p.roundRect(-W + 3, -9, 8, 6, 1.5);
      p.stroke(look.top.darker(0.3), 1.2);
      p.roundRect(W - 11, -9, 8, 6, 1.5);
      p.stroke(look.top.darker(0.3), 1.2);
      return;
    case Outfit::Apron:
      p.roundRect(-W + 4, -T + 8, 2 * W - 8, T + 2, 4);
      p.fillShaded(a, 0.2, 0.05, 1.6);
      p.line(-W + 6, -T + 8, -6, -T, a.darker(0.2), 2);
      p.line(W - 6, -T + 8, 6, -T, a.darker(0.2), 2);
      p.roundRect(-6, -8, 12, 7, 2);
      p.stroke(a.darker(0.3), 1.2);
      return;
    case Outfit::Smock: {
      cairo_new_path(p.cr());
      cairo_arc(p.cr(), 0, -T, 7, 0, M_PI);
      p.fillOutlined(pal::white, 1.2);
      static const double dabs[][2] = {{-8, -14}, {6, -20}, {9, -6}, {-3, -4}};
      static const Rgb colors[] = {pal::red, pal::sky.darker(0.2), pal::gold, pal::green};
      // dabs and colors pair up by index, so both need an entry for each pass of this loop.
      for (int k = 0; k < 4; ++k) {
        p.ellipse(dabs[k][0], dabs[k][1], 2.6, 2);
        p.fill(colors[k]);
      }
      return;
    }
    case Outfit::Happi:
      p.line(-9, -T, 4, -6, a, 4.5);
      p.line(9, -T, -4, -6, a, 4.5);
      p.roundRect(-W, -8, 2 * W, 5, 2);
      p.fillOutlined(look.bottom.darker(0.1), 1.2);
      return;
    case Outfit::Nurse:
      p.polygon({-7, -T, 0, -T + 6, 7, -T, 7, -T + 4, 0, -T + 9, -7, -T + 4});
      p.fillOutlined(pal::white, 1.2);
      p.roundRect(W - 12, -T + 11, 7, 7, 1.5);
      p.stroke(a, 1.2);
      p.line(W - 9, -T + 9, W - 9, -T + 14, pal::indigo, 1.4);
      p.roundRect(-W, -9, 2 * W, 4, 1.5);
      p.fill(a);
      return;
    case Outfit::Jacket:
      p.polygon({-6, -T, 6, -T, 5, 2, -5, 2});
      p.fillOutlined(a, 1.2);
      p.line(-6, -T, -5, 2, look.top.darker(0.4), 1.6);
      p.line(6, -T, 5, 2, look.top.darker(0.4), 1.6);
      p.polygon({-6, -T, -12, -T + 2, -7, -T + 10});
      p.fillOutlined(look.top.darker(0.15), 1.2);
      p.polygon({6, -T, 12, -T + 2, 7, -T + 10});
      p.fillOutlined(look.top.darker(0.15), 1.2);
      return;
    case Outfit::Kappogi:
      p.polygon({-7, -T, 0, -T + 10, 7, -T});
      p.fillOutlined(a, 1.3);
      p.roundRect(-8, -12, 16, 9, 2.5);
      p.stroke(look.top.darker(0.25), 1.2);
      p.line(-8, -8, 8, -8, look.top.darker(0.15), 1.0);
      return;
    case Outfit::Samue:
      p.line(-8, -T, 6, -T + 16, look.top.darker(0.35), 2.2);
      p.line(8, -T, -2, -T + 10, look.top.darker(0.35), 2.2);
      p.line(6, -T + 16, 10, -T + 19, pal::cream, 1.6);
      return;
  }
}

void outfitBack(Painter& p, const Look& look, double W, double T) {
  switch (look.outfit) {
    case Outfit::Apron:
    case Outfit::Kappogi: {
      const Rgb tie = look.outfit == Outfit::Apron ? look.accent : pal::white;
      p.ellipse(-5, -9, 5, 3);
      p.fillOutlined(tie, 1.2);
      p.ellipse(5, -9, 5, 3);
      p.fillOutlined(tie, 1.2);
      p.line(-1, -8, -4, -1, tie.darker(0.1), 2.2);
      p.line(1, -8, 4, -1, tie.darker(0.1), 2.2);
      return;
    }
    case Outfit::Happi:
      p.circle(0, -T * 0.5, 8);
      p.fillOutlined(pal::white, 1.2);
      p.text("祭", 0, -T * 0.5 + 4.5, 11, look.top.darker(0.2), true);
      return;
    case Outfit::Suit:
    case Outfit::Jacket:
    case Outfit::Samue:
      p.line(0, -T + 4, 0, 1, look.top.darker(0.3), 1.2);
      return;
    case Outfit::Nurse:
    case Outfit::Blouse:
      p.polygon({-9, -T, 9, -T, 6, -T + 6, -6, -T + 6});
      p.fillOutlined(look.outfit == Outfit::Nurse ? pal::white : look.accent, 1.2);
      return;
    case Outfit::TeeShorts:
    case Outfit::Cardigan:
    case Outfit::Smock:
      p.roundRect(-W + 3, -T + 2, 2 * W - 6, 3, 1.5);
      p.fill(look.top.darker(0.15));
      return;
  }
}

// Colours the whole arm down to the hand. Skin means a short sleeve, whose cloth drawArms adds, so
// both must name the same outfits.
Rgb sleeveColor(const Look& look) {
  switch (look.outfit) {
    case Outfit::Kappogi:
      return pal::white;
    case Outfit::TeeShorts:
    case Outfit::Happi:
      return look.skin;
    default:
      return look.top;
  }
}

void drawArms(Painter& p, const Look& look, const Pose& pose, double W, double T) {
  const Rgb sleeve = sleeveColor(look);
  const double width = look.outfit == Outfit::Kappogi ? kLimb + 2 : kLimb;
  for (int side : {-1, 1}) {
    const Vec hand = side < 0 ? pose.handL : pose.handR;
    const double sx = side * (W - 2.5), sy = -T + 5;
    limb(p, sx, sy, hand.x, -T + hand.y, sleeve, width);
    if (look.outfit == Outfit::TeeShorts || look.outfit == Outfit::Happi) {
      // Short sleeves: the garment covers only the top of the arm.
      const double k = 0.35;
      // With W 16, T 30 and the default left hand, the arm runs from (-13.5, -25) to (-15, -10),
      // and the sleeve ends 35 percent along it, near (-14, -19.75).
      limb(p, sx, sy, sx + (hand.x - sx) * k, sy + (-T + hand.y - sy) * k, look.top, width + 2);
    }
  }
}

// Separate from drawArms because a prop held in front is painted between the two, leaving the
// hands on top of it.
void drawHands(Painter& p, const Look& look, const Pose& pose, double T) {
  for (const Vec& h : {pose.handL, pose.handR}) {
    p.circle(h.x, -T + h.y, 4.6);
    p.fillOutlined(look.skin, 1.6);
  }
}

}  // namespace

void drawChibi(Painter& p, const Look& look, const Pose& pose, double cx, double feetY,
               double scale) {
  Painter::Scope s(p);
  cairo_translate(p.cr(), cx, feetY);
  cairo_scale(p.cr(), scale, scale);
  const double R = look.headRadius;
  const double W = 16 * look.width;
  const double T = look.torso;
  // Seated figures sit on a stool a little higher than their short legs.
  const double hipY = -(pose.seated ? look.legs + 5 : look.legs) - pose.bob;

  // Drawn before the move to the hips, so it stays on the floor.
  if (!pose.seated) p.softShadow(0, 0, 18 * look.width, 4.5, 0.3);
  drawLegs(p, look, pose, hipY);

  cairo_translate(p.cr(), 0, hipY);
  // The hips are the pivot. Positive angles turn clockwise on screen, so a lean of 10 carries a
  // head 46.72 units up about 8 to the right.
  cairo_rotate(p.cr(), pose.lean * M_PI / 180);
  // The default Look gives -46.72, so a head of radius 24 reaches down to -22.72 and overlaps the
  // shoulder line at -30 by about 7; no neck is needed. drawBust repeats this formula and must
  // change with it.
  const double headY = -T - R * 0.78 + 2 - pose.headLift;
  // Hip-local copies for props, bubbles and steam; drawArms and drawHands take the pose itself and
  // add -T on their own.
  const Vec handL{pose.handL.x, -T + pose.handL.y}, handR{pose.handR.x, -T + pose.handR.y};
  {
    // The scope keeps the shift to the head from carrying over to the torso. This layer leans with
    // the body but ignores headTilt.
    Painter::Scope hs(p);
    cairo_translate(p.cr(), 0, headY);
    chibi::drawHairBehind(p, look, pose.view);
  }
  if (pose.view == View::Back) chibi::drawHeldProp(p, pose.prop, handL, handR, pose.propTilt);

  const double flare = look.outfit == Outfit::Kappogi || look.outfit == Outfit::Smock ? 4 : 1;
  torsoPath(p, W, T, flare);
  p.fillShaded(look.top, 0.18, 0.12, 2.2);
  // A panel over the torso and upper legs: with T 30 it starts at -9 and ends 9 below the hips for
  // a skirt, otherwise 7.
  if (look.skirt || look.outfit == Outfit::Kappogi || look.outfit == Outfit::Nurse) {
    const double hem = look.skirt ? 9 : 7;
    const Rgb c = look.skirt ? look.bottom : look.top;
    p.polygon({-W + 1, -T * 0.3, W - 1, -T * 0.3, W + 5, hem, -W - 5, hem});
    p.fillShaded(c, 0.12, 0.15, 2.0);
  }
  if (pose.view == View::Front)
    outfitFront(p, look, W, T);
  else
    outfitBack(p, look, W, T);

  drawArms(p, look, pose, W, T);
  {
    Painter::Scope hs(p);
    cairo_translate(p.cr(), 0, headY);
    cairo_rotate(p.cr(), pose.headTilt * M_PI / 180);
    chibi::drawHead(p, look, pose.view, pose.eyes, pose.mouth);
    if (pose.noseBubble > 0) chibi::drawNoseBubble(p, 3, R * 0.3, pose.noseBubble);
  }
  // In front view the prop follows the head, so a bowl raised to the mouth covers the face; in
  // back view it was painted before the torso, which hides it.
  if (pose.view == View::Front) chibi::drawHeldProp(p, pose.prop, handL, handR, pose.propTilt);
  drawHands(p, look, pose, T);
  if (pose.bubbles > 0) chibi::drawBubbles(p, Vec{(handL.x + handR.x) / 2, handL.y}, pose.bubbles);
  // Zero is a valid phase, so only a negative value turns the steam off.
  if (pose.steam >= 0) chibi::drawSteam(p, handL.x, handL.y - 14, pose.steam);
}

void drawBust(Painter& p, const Look& look, Eyes eyes, Mouth mouth, double cx, double cy,
              double scale) {
  Pose pose;
  pose.eyes = eyes;
  pose.mouth = mouth;
  pose.handL = {-13, 26};
  pose.handR = {13, 26};
  // Height of the head centre above the feet without bob or headLift, 64.72 for the default Look.
  // The legs are still drawn: at scale 2.7 and cy 104 the feet land near y 279, below a 200-pixel
  // canvas that crops them.
  const double headAboveFeet = look.legs + look.torso + look.headRadius * 0.78 - 2;
  drawChibi(p, look, pose, cx, cy + headAboveFeet * scale, scale);
}

}  // namespace artgen
