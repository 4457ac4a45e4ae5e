#include "ShareArt.h"

#include <cairo.h>

#include "Painter.h"
#include "Palette.h"

// The camera sits on the diner's floor like a round wooden badge; the network buttons wear the
// networks' own colours so that a player finds theirs at a glance. Their names are labels of
// the scene.
namespace artgen {

namespace {

constexpr Rgb kTwitter = hex(0x1d1f23);
constexpr Rgb kFacebook = hex(0x1877f2);
constexpr Rgb kLine = hex(0x06c755);

void cameraIcon(Painter& p) {
  p.circle(50, 53, 44);
  p.fill(pal::shadow, 0.35);
  p.circle(48, 48, 44);
  p.fillShaded(pal::woodPale, 0.35, 0.1, 3);
  p.circle(48, 48, 36);
  p.stroke(pal::woodDark, 2, 0.35);
  // The body with its viewfinder hump and shutter button.
  p.roundRect(38, 24, 22, 12, 3);
  p.fillOutlined(pal::ink, 2);
  p.roundRect(64, 25, 10, 7, 2);
  p.fillOutlined(pal::red, 1.6);
  p.roundRect(18, 31, 60, 40, 9);
  p.fillShaded(hex(0x4a4e55), 0.35, 0.15, 2.5);
  p.roundRect(22, 35, 52, 9, 4);
  p.fill(pal::white, 0.18);
  // The lens: rim, glass and its glint.
  p.circle(48, 52, 15);
  p.fillShaded(pal::steel, 0.4, 0.1, 2);
  p.circle(48, 52, 10);
  p.fillShaded(hex(0x2c4a6e), 0.45, 0.1, 1.5);
  p.gloss(44, 48, 3.5, 2.5, 0.8);
  p.circle(27, 40, 2.5);
  p.fill(pal::gold);
}

// A rounded button of the network's colour with room for its name right of the mark.
void networkButton(Painter& p, const Rgb& colour) {
  p.roundRect(4, 8, 392, 76, 22);
  p.fill(pal::shadow, 0.3);
  p.roundRect(2, 2, 392, 76, 22);
  p.fillShaded(colour, 0.3, 0.15, 2.5);
  p.roundRect(14, 8, 368, 20, 10);
  p.fill(pal::white, 0.18);
  p.circle(48, 40, 24);
  p.fill(pal::white);
}

void twitterButton(Painter& p) {
  networkButton(p, kTwitter);
  p.line(38, 29, 58, 51, kTwitter, 5);
  p.line(58, 29, 38, 51, kTwitter, 3);
}

void facebookButton(Painter& p) {
  networkButton(p, kFacebook);
  cairo_t* cr = p.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 52, 64);
  cairo_line_to(cr, 52, 38);
  cairo_curve_to(cr, 52, 31, 55, 28, 61, 28);
  p.stroke(kFacebook, 6);
  p.line(42, 42, 60, 42, kFacebook, 5);
}

void lineButton(Painter& p) {
  networkButton(p, kLine);
  p.ellipse(48, 38, 15, 11);
  p.fill(kLine);
  p.polygon({40, 46, 44, 54, 48, 47});
  p.fill(kLine);
  p.roundRect(39, 35, 18, 5, 2);
  p.fill(pal::white);
}

}  // namespace

void addShare(Catalog& out) {
  out.push_back(
      {"UI/icon_camera", 96, 96, "camera icon on the floor: shares a screenshot", cameraIcon});
  out.push_back({"UI/share_twitter", 400, 84,
                 "share window: the X (Twitter) button, its name right of the mark from x 88",
                 twitterButton});
  out.push_back({"UI/share_facebook", 400, 84,
                 "share window: the Facebook button, its name right of the mark from x 88",
                 facebookButton});
  out.push_back({"UI/share_line", 400, 84,
                 "share window: the LINE button, its name right of the mark from x 88",
                 lineButton});
}

}  // namespace artgen
