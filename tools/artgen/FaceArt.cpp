#include "People.h"
#include "Sections.h"

// Face icons of the ten customers (face00..face09) and the grandfather (face10): a bust on a
// round, warm backing, used by the roster, the notices and the conversation screen.
namespace artgen {

namespace {
void drawFace(Painter& p, const Look& look, const Rgb& backing) {
  p.circle(48, 48, 45);
  p.fillShaded(backing, 0.35, 0.05, 2.5);
  Painter::Scope s(p);
  p.circle(48, 48, 43.5);
  cairo_clip(p.cr());
  drawBust(p, look, Eyes::Open, Mouth::Smile, 48, 46, 1.45);
}
}  // namespace

void addFaces(Catalog& out) {
  static const Rgb backings[] = {hex(0xf6d7a8), hex(0xf7c9c9), hex(0xcfd8e8), hex(0xf3d0dc),
                                 hex(0xd7e6c8), hex(0xf4e3a4), hex(0xe4d2ec), hex(0xd9cfc3),
                                 hex(0xc9e4f0), hex(0xf9e0b8)};
  const auto& people = people::customers();
  for (size_t c = 0; c < people.size(); ++c) {
    const Look look = people[c].look;
    const Rgb backing = backings[c];
    out.push_back({"FACE/face" + twoDigits(static_cast<int>(c)), 96, 96,
                   "face icon of customer " + std::to_string(c) + " (" + people[c].role + ")",
                   [look, backing](Painter& p) { drawFace(p, look, backing); }});
  }
  const Look grandpa = people::grandfather().look;
  out.push_back({"FACE/face10", 96, 96, "face icon of " + people::grandfather().role,
                 [grandpa](Painter& p) { drawFace(p, grandpa, hex(0xd8d0c0)); }});
  const Look grandma = people::grandmother().look;
  out.push_back({"FACE/bachan", 96, 96,
                 "portrait of " + people::grandmother().role + " (left side of conversations)",
                 [grandma](Painter& p) { drawFace(p, grandma, hex(0xf6e2c0)); }});
}

}  // namespace artgen
