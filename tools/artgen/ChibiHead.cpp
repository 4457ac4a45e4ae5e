/*
 * Paints a head around its own centre, with y pointing down and most distances given as fractions
 * of the head radius R. The work is split in two because the torso is painted in between: hair
 * that falls behind the shoulders comes first, the head itself later. The head is then built up
 * from ears to face, features, hair and hat, or from behind without a face. Hair styles are
 * handled separately for the front and the back, so a new style has to be considered in both.
 */
#include "ChibiHead.h"

#include <cmath>

namespace artgen::chibi {

namespace {

void faceFeatures(Painter& p, const Look& look, Eyes eyes, Mouth mouth) {
  const double R = look.headRadius;
  // With R 24 the eyes sit 9.12 to each side and 3.36 below the centre. Their spacing scales with
  // the head, but the sizes of eyes and mouth are fixed units.
  const double ey = R * 0.14, ex = R * 0.38;
  const Rgb eye = pal::ink;
  for (int side : {-1, 1}) {
    const double x = side * ex;
    switch (eyes) {
      case Eyes::Open:
      case Eyes::Wide: {
        const double s = eyes == Eyes::Wide ? 1.3 : 1.0;
        p.ellipse(x, ey, 3.0 * s, 4.3 * s);
        p.fill(eye);
        p.circle(x + 1.0, ey - 1.6 * s, 1.3 * s);
        p.fill(pal::white);
        break;
      }
      case Eyes::Smile:
        cairo_new_path(p.cr());
        // With y pointing down, angles between pi and 2 pi pass over the top, so this eye arches
        // upward. The Closed eye uses angles below pi and sags instead. Their centres are shifted
        // in opposite directions to keep both near eye level.
        cairo_arc(p.cr(), x, ey + 2, 3.6, M_PI * 1.1, M_PI * 1.9);
        p.stroke(eye, 1.8);
        break;
      case Eyes::Closed:
        cairo_new_path(p.cr());
        cairo_arc(p.cr(), x, ey - 1, 3.6, M_PI * 0.15, M_PI * 0.85);
        p.stroke(eye, 1.8);
        break;
      case Eyes::Blink:
        p.line(x - 3.4, ey + 0.5, x + 3.4, ey + 0.5, eye, 1.8);
        break;
    }
    if (look.wrinkles)
      p.line(x + side * 5.5, ey - 1, x + side * 7.5, ey + 1.5, look.skin.darker(0.3), 1);
    p.ellipse(side * R * 0.58, R * 0.38, 4.2, 2.6);  // rosy cheeks
    p.fill(pal::blush, 0.55);
    if (look.freckles) {
      for (int k = 0; k < 3; ++k) {
        // With R 24 the dots lie at x 12, 14.2 and 16.4, and the middle one is 1.6 lower. They
        // follow the blush so that it does not tint them.
        p.circle(side * (R * 0.5 + k * 2.2), R * 0.3 + (k % 2) * 1.6, 0.7);
        p.fill(look.skin.darker(0.35));
      }
    }
  }
  if (look.glasses) {
    for (int side : {-1, 1}) {
      p.circle(side * ex, ey, 5.6);
      p.stroke(pal::ink, 1.2);
    }
    // The bridge joins the inner edges of the rims: 9.12 less the radius 5.6 gives 3.52 on each
    // side.
    p.line(-ex + 5.6, ey, ex - 5.6, ey, pal::ink, 1.2);
  }
  const double my = R * 0.46;
  if (look.mustache) {
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), -6, my - 1);
    cairo_curve_to(p.cr(), -3, my - 5, 3, my - 5, 6, my - 1);
    cairo_curve_to(p.cr(), 3, my - 2.5, -3, my - 2.5, -6, my - 1);
    p.fillOutlined(look.hair, 0.8);
  }
  // Clears any leftover point, because cairo_arc would otherwise draw a line from it to the start
  // of the smile.
  cairo_new_path(p.cr());
  switch (mouth) {
    case Mouth::Smile:
      cairo_arc(p.cr(), 0, my - 2, 3.4, M_PI * 0.2, M_PI * 0.8);
      p.stroke(pal::outline, 1.6);
      break;
    case Mouth::Grin:
      cairo_move_to(p.cr(), -5, my - 1);
      cairo_curve_to(p.cr(), -3, my + 5, 3, my + 5, 5, my - 1);
      cairo_close_path(p.cr());
      p.fillOutlined(hex(0xb5453b), 1.2);
      break;
    case Mouth::Open:
      p.ellipse(0, my, 3.2, 3.6);
      p.fillOutlined(hex(0xb5453b), 1.2);
      p.ellipse(0, my + 1.6, 2.0, 1.3);
      p.fill(pal::pink);
      break;
    case Mouth::Chew:
      cairo_move_to(p.cr(), -4, my - 0.5);
      cairo_curve_to(p.cr(), -3, my + 2, -1, my + 2, 0, my);
      cairo_curve_to(p.cr(), 1, my + 2, 3, my + 2, 4, my - 0.5);
      p.stroke(pal::outline, 1.5);
      break;
    case Mouth::Small:
      p.line(-1.6, my, 1.6, my, pal::outline, 1.5);
      break;
    case Mouth::Sip:
      p.circle(0, my, 1.8);
      p.fillOutlined(hex(0xb5453b), 1.0);
      break;
  }
}

// Front hair: the part framing the face, drawn over the face circle.
void hairFront(Painter& p, const Look& look) {
  const double R = look.headRadius;
  cairo_t* cr = p.cr();
  const Rgb c = look.hair;
  cairo_new_path(cr);
  // Most cases only leave a path, which the shared fill after the switch paints. Wavy and Bun
  // first paint extra circles and must then start a new path, or the circles could end up in the
  // final shape. BaldRim paints everything itself and returns, skipping both the fill and the
  // shine band.
  switch (look.hairStyle) {
    case Hair::Parted:
    case Hair::Ponytail:
      cairo_move_to(cr, -R * 1.02, R * 0.1);
      cairo_curve_to(cr, -R * 1.1, -R * 1.15, R * 1.1, -R * 1.15, R * 1.02, R * 0.05);
      cairo_curve_to(cr, R * 0.7, -R * 0.35, R * 0.1, -R * 0.45, -R * 0.25, -R * 0.25);
      cairo_curve_to(cr, -R * 0.55, -R * 0.25, -R * 0.85, -R * 0.2, -R * 1.02, R * 0.1);
      break;
    case Hair::Spiky:
      cairo_move_to(cr, -R * 1.05, R * 0.05);
      for (int k = 0; k <= 6; ++k) {
        const double a = M_PI + k * M_PI / 6;
        // The angles run from pi to 2 pi, over the crown from left to right. Odd steps reach 1.28
        // R and even ones 1.02 R, which gives three spikes, at k 1, 3 and 5.
        const double r = (k % 2) ? R * 1.28 : R * 1.02;
        cairo_line_to(cr, std::cos(a) * r, std::sin(a) * r * 0.95 - R * 0.05);
      }
      cairo_line_to(cr, R * 1.05, R * 0.05);
      cairo_curve_to(cr, R * 0.6, -R * 0.4, -R * 0.6, -R * 0.4, -R * 1.05, R * 0.05);
      break;
    case Hair::Bob:
    case Hair::Long:
    case Hair::Pigtails:
      cairo_move_to(cr, -R * 1.08, R * 0.55);
      cairo_curve_to(cr, -R * 1.25, -R * 1.2, R * 1.25, -R * 1.2, R * 1.08, R * 0.55);
      cairo_line_to(cr, R * 0.8, R * 0.55);
      cairo_curve_to(cr, R * 0.85, -R * 0.1, R * 0.6, -R * 0.3, R * 0.4, -R * 0.32);
      cairo_line_to(cr, -R * 0.8, -R * 0.3);
      cairo_curve_to(cr, -R * 0.9, -R * 0.1, -R * 0.85, R * 0.2, -R * 0.8, R * 0.55);
      break;
    case Hair::Wavy:
      // Soft curls around the crown, then the mass of the hair.
      for (int k = 0; k <= 8; ++k) {
        const double a = M_PI * 0.92 + k * M_PI * 1.16 / 8;
        p.circle(std::cos(a) * R * 1.02, std::sin(a) * R * 1.02, R * 0.27);
        p.fillShaded(c, 0.2, 0.1, 1.8);
      }
      // The mass covers the inner part of the curls. With R 24 they reach out to about 31 and the
      // mass to 29.3 at its peaks, so their rims show as bumps.
      cairo_new_path(cr);
      cairo_move_to(cr, -R * 1.15, R * 0.4);
      for (int k = 0; k <= 8; ++k) {
        const double a = M_PI * 0.95 + k * M_PI * 1.1 / 8;
        const double r = R * ((k % 2) ? 1.22 : 1.1);
        cairo_line_to(cr, std::cos(a) * r, std::sin(a) * r);
      }
      cairo_line_to(cr, R * 1.15, R * 0.4);
      cairo_curve_to(cr, R * 0.8, -R * 0.2, R * 0.2, -R * 0.5, -R * 0.4, -R * 0.3);
      cairo_curve_to(cr, -R * 0.8, -R * 0.2, -R * 0.9, R * 0.1, -R * 1.15, R * 0.4);
      break;
    case Hair::Bun:
      // Under a scarf the bun is tucked away; only the hair at the temples shows.
      if (look.hat == Hat::None) {
        p.circle(0, -R * 1.05, R * 0.42);
        p.fillShaded(c, 0.15, 0.15, 2.0);
      }
      cairo_new_path(cr);
      cairo_move_to(cr, -R * 1.0, R * 0.05);
      cairo_curve_to(cr, -R * 1.05, -R * 1.1, R * 1.05, -R * 1.1, R * 1.0, R * 0.05);
      cairo_curve_to(cr, R * 0.6, -R * 0.45, -R * 0.6, -R * 0.45, -R * 1.0, R * 0.05);
      break;
    case Hair::Cropped:
      cairo_move_to(cr, -R * 0.98, -R * 0.05);
      cairo_curve_to(cr, -R * 1.02, -R * 1.1, R * 1.02, -R * 1.1, R * 0.98, -R * 0.05);
      cairo_curve_to(cr, R * 0.6, -R * 0.5, -R * 0.6, -R * 0.5, -R * 0.98, -R * 0.05);
      break;
    case Hair::BaldRim:
      for (int side : {-1, 1}) {
        p.ellipse(side * R * 0.9, -R * 0.05, R * 0.22, R * 0.35);
        p.fillOutlined(c, 1.6);
      }
      p.gloss(-R * 0.3, -R * 0.6, R * 0.25, R * 0.12, 0.5);
      return;
  }
  p.fillShaded(c, 0.2, 0.1, 2.0);
  if (look.hairStyle == Hair::Pigtails) {
    for (int side : {-1, 1}) {
      p.ellipse(side * R * 1.2, R * 0.5, R * 0.3, R * 0.45);
      p.fillShaded(c, 0.2, 0.1, 2.0);
      p.circle(side * R * 1.08, R * 0.12, 2.6);
      p.fillOutlined(look.accent, 1.0);
    }
  }
  // A soft shine band across the hair.
  cairo_new_path(cr);
  cairo_arc(cr, 0, -R * 0.2, R * 0.78, M_PI * 1.15, M_PI * 1.45);
  p.stroke(pal::white, 2.0, 0.22);
}

void hairBack(Painter& p, const Look& look) {
  const double R = look.headRadius;
  const Rgb c = look.hair;
  if (look.hairStyle == Hair::BaldRim) {
    p.circle(0, 0, R);
    p.fillShaded(look.skin, 0.1, 0.1, 2.2);
    cairo_new_path(p.cr());
    // The lower half of the circle only: the crown stays bare. With R 24 the 6-unit stroke covers
    // radii from about 20 to 26.
    cairo_arc(p.cr(), 0, 0, R * 0.96, M_PI * 0.05, M_PI * 0.95);
    p.stroke(c, 6);
    p.gloss(-R * 0.25, -R * 0.55, R * 0.3, R * 0.14, 0.45);
    return;
  }
  p.circle(0, 0, R * 1.04);
  p.fillShaded(c, 0.2, 0.15, 2.2);
  if (look.hairStyle == Hair::Spiky) {
    for (int k = 0; k < 5; ++k) {
      // Angles are in radians: spikes start 0.63 apart and each spans 0.3, so gaps remain. Their
      // bases at 0.9 R lie inside the hair circle, which leaves no gap below them.
      const double a = M_PI * 1.1 + k * M_PI * 0.2;
      p.polygon({std::cos(a) * R * 0.9, std::sin(a) * R * 0.9, std::cos(a + 0.15) * R * 1.3,
                 std::sin(a + 0.15) * R * 1.3, std::cos(a + 0.3) * R * 0.9,
                 std::sin(a + 0.3) * R * 0.9});
      p.fillOutlined(c, 1.6);
    }
  }
  // Any hat hides the bun, as in hairFront; the two conditions must agree or it would appear only
  // from one side.
  if (look.hairStyle == Hair::Bun && look.hat == Hat::None) {
    p.circle(0, -R * 0.55, R * 0.45);
    p.fillShaded(c, 0.2, 0.15, 2.0);
  }
  if (look.hairStyle == Hair::Ponytail) {
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), -R * 0.25, R * 0.2);
    cairo_curve_to(p.cr(), -R * 0.4, R * 1.1, R * 0.4, R * 1.1, R * 0.25, R * 0.2);
    p.fillShaded(c, 0.15, 0.2, 2.0);
    p.circle(0, R * 0.25, 3.2);
    p.fillOutlined(look.accent, 1.0);
  }
  if (look.hairStyle == Hair::Pigtails) {
    for (int side : {-1, 1}) {
      p.ellipse(side * R * 1.15, R * 0.5, R * 0.3, R * 0.45);
      p.fillShaded(c, 0.2, 0.1, 2.0);
    }
  }
  cairo_new_path(p.cr());
  cairo_arc(p.cr(), 0, -R * 0.1, R * 0.75, M_PI * 1.2, M_PI * 1.5);
  p.stroke(pal::white, 2.0, 0.2);
}

void hat(Painter& p, const Look& look, View view) {
  const double R = look.headRadius;
  cairo_t* cr = p.cr();
  const Rgb c = look.hatColor;
  switch (look.hat) {
    case Hat::None:
      return;
    case Hat::Beret:
      p.ellipse(R * 0.15, -R * 0.82, R * 0.95, R * 0.42);
      p.fillShaded(c, 0.2, 0.2, 2.0);
      p.ellipse(R * 0.15, -R * 1.22, 2, 3);
      p.fillOutlined(c, 1.2);
      return;
    case Hat::Cap:
      // The brim goes under the crown here, unlike in Flat, where it is painted last. With R 24 it
      // spans -17.5 to -4.1 and the crown ends at -8.4, so just the lower strip shows. From behind
      // there is no brim.
      if (view == View::Front) {
        p.ellipse(0, -R * 0.45, R * 0.95, R * 0.28);
        p.fillShaded(c.darker(0.1), 0.1, 0.1, 2.0);
      }
      cairo_new_path(cr);
      cairo_move_to(cr, -R * 0.98, -R * 0.35);
      cairo_curve_to(cr, -R * 1.0, -R * 1.25, R * 1.0, -R * 1.25, R * 0.98, -R * 0.35);
      cairo_close_path(cr);
      p.fillShaded(c, 0.2, 0.1, 2.0);
      p.circle(0, -R * 0.62, 4);
      p.fill(view == View::Front ? pal::white : c.darker(0.2));
      return;
    case Hat::Hachimaki:
      p.roundRect(-R * 1.02, -R * 0.52, R * 2.04, R * 0.26, 3);
      p.fillOutlined(c, 1.6);
      if (view == View::Back) {
        p.polygon({-2, -R * 0.4, -10, -R * 0.05, -4, -R * 0.02});
        p.fillOutlined(c, 1.4);
        p.polygon({2, -R * 0.4, 10, -R * 0.1, 5, -R * 0.02});
        p.fillOutlined(c, 1.4);
      } else {
        p.circle(R * 0.95, -R * 0.4, 3.5);
        p.fillOutlined(c, 1.4);
      }
      return;
    case Hat::NurseCap:
      p.polygon(
          {-R * 0.55, -R * 0.75, R * 0.55, -R * 0.75, R * 0.42, -R * 1.12, -R * 0.42, -R * 1.12});
      p.fillOutlined(c, 1.6);
      if (view == View::Front) {
        p.roundRect(-1.3, -R * 1.05, 2.6, 7, 0.5);
        p.fill(pal::red);
        p.roundRect(-3.5, -R * 0.98, 7, 2.6, 0.5);
        p.fill(pal::red);
      }
      return;
    case Hat::Headscarf: {
      // A triangular cook's scarf: covers the crown, knotted at the nape.
      cairo_new_path(cr);
      cairo_move_to(cr, -R * 1.06, -R * 0.05);
      cairo_curve_to(cr, -R * 1.1, -R * 1.2, R * 1.1, -R * 1.2, R * 1.06, -R * 0.05);
      cairo_curve_to(cr, R * 0.7, -R * 0.38, -R * 0.7, -R * 0.38, -R * 1.06, -R * 0.05);
      p.fillShaded(c, 0.15, 0.12, 2.0);
      for (int k = 0; k < 7; ++k) {
        // The seven dots run from 1.12 pi to 1.9 pi, an arc over the crown that stays inside the
        // edge of the scarf.
        const double a = M_PI * 1.12 + k * M_PI * 0.13;
        p.circle(std::cos(a) * R * 0.78, std::sin(a) * R * 0.78 - R * 0.05, 1.4);
        p.fill(look.accent, 0.8);
      }
      if (view == View::Back) {
        p.polygon({-3, R * 0.05, -R * 0.55, R * 0.55, -R * 0.15, R * 0.6});
        p.fillOutlined(c, 1.4);
        p.polygon({3, R * 0.05, R * 0.55, R * 0.5, R * 0.2, R * 0.62});
        p.fillOutlined(c, 1.4);
        // The knot comes last to cover the inner ends of both tails.
        p.circle(0, R * 0.08, 3.5);
        p.fillOutlined(c, 1.4);
      }
      return;
    }
    case Hat::Flat:
      cairo_new_path(cr);
      cairo_move_to(cr, -R * 1.0, -R * 0.42);
      cairo_curve_to(cr, -R * 0.95, -R * 1.2, R * 0.95, -R * 1.2, R * 1.0, -R * 0.42);
      cairo_close_path(cr);
      p.fillShaded(c, 0.15, 0.15, 2.0);
      if (view == View::Front) {
        p.ellipse(0, -R * 0.42, R * 0.9, R * 0.16);
        p.fillOutlined(c.darker(0.15), 1.6);
      }
      return;
  }
}

}  // namespace

void drawHairBehind(Painter& p, const Look& look, View view) {
  const double R = look.headRadius;
  // From behind, long hair lies over the back, so drawHead paints it after the torso instead;
  // drawing it here too would only put it under the clothes.
  if (view != View::Front) return;
  if (look.hairStyle == Hair::Long || look.hairStyle == Hair::Wavy) {
    // The length counts from 0.2 R above the centre. With R 24, Long ends 31.2 below the centre
    // and Wavy 26.4, both behind the shoulders, which the torso then covers.
    const double len = look.hairStyle == Hair::Long ? 1.5 : 1.3;
    p.roundRect(-R * 1.12, -R * 0.2, R * 2.24, R * len, R * 0.5);
    p.fillShaded(look.hair, 0.1, 0.25, 2.0);
  }
  if (look.hairStyle == Hair::Ponytail) {
    p.ellipse(R * 1.0, R * 0.4, R * 0.28, R * 0.55);
    p.fillShaded(look.hair, 0.1, 0.2, 2.0);
  }
}

void drawHead(Painter& p, const Look& look, View view, Eyes eyes, Mouth mouth) {
  const double R = look.headRadius;
  // Ears go first so that the head hides their inner halves. With R 24 they reach 27.72 and the
  // face ends at 24.72, leaving 3 units visible.
  for (int side : {-1, 1}) {
    p.ellipse(side * R * 0.98, R * 0.15, 4.2, 5.2);
    p.fillOutlined(look.skin, 1.6);
  }
  if (view == View::Back) {
    if (look.hairStyle == Hair::Long || look.hairStyle == Hair::Wavy) {
      // Painted over the finished torso, so it falls across the back of the clothes: with R 24,
      // Long ends 33.6 below the head centre and Wavy 27.6.
      p.roundRect(-R * 1.1, -R * 0.4, R * 2.2, R * (look.hairStyle == Hair::Long ? 1.8 : 1.55),
                  R * 0.6);
      p.fillShaded(look.hair, 0.15, 0.25, 2.2);
    }
    hairBack(p, look);
    hat(p, look, view);
    return;
  }
  p.ellipse(0, 0, R * 1.03, R);
  p.fillShaded(look.skin, 0.15, 0.06, 2.2);
  // Features come before hair and hat, so a fringe or brim overlaps the face and never the other
  // way round.
  faceFeatures(p, look, eyes, mouth);
  hairFront(p, look);
  hat(p, look, view);
}

}  // namespace artgen::chibi
