#pragma once

// The one palette every picture draws from: Showa-era diner warmth. Outlines are a soft dark
// brown, never black, so that sprites sit gently on the wooden background.
namespace artgen {

struct Rgb {
  double r, g, b;
  // Lighter or darker variants for simple two-tone shading.
  Rgb lighter(double k) const { return {r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k}; }
  Rgb darker(double k) const { return {r * (1 - k), g * (1 - k), b * (1 - k)}; }
  Rgb mix(const Rgb& o, double k) const {
    return {r + (o.r - r) * k, g + (o.g - g) * k, b + (o.b - b) * k};
  }
};

constexpr Rgb hex(unsigned v) {
  return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

namespace pal {
// Lines and shadows.
constexpr Rgb outline = hex(0x4a2f22);
constexpr Rgb shadow = hex(0x3b2418);
// Wood, from pale cypress to the dark lacquered beams.
constexpr Rgb woodPale = hex(0xe8c28e);
constexpr Rgb woodLight = hex(0xd19a5f);
constexpr Rgb wood = hex(0xb07640);
constexpr Rgb woodDark = hex(0x7f4f2a);
constexpr Rgb woodDeep = hex(0x5a3720);
// Plaster, paper and cloth.
constexpr Rgb cream = hex(0xfbefd6);
constexpr Rgb paper = hex(0xfff8e8);
constexpr Rgb plaster = hex(0xf1dfbf);
constexpr Rgb noren = hex(0xc9463d);
constexpr Rgb norenDark = hex(0x9c3029);
constexpr Rgb indigo = hex(0x35507a);
constexpr Rgb tatami = hex(0xb9c277);
constexpr Rgb tatamiDark = hex(0x8e9a52);
constexpr Rgb tatamiEdge = hex(0x3f5a3a);
// Accents.
constexpr Rgb gold = hex(0xf2bb3a);
constexpr Rgb goldDark = hex(0xc68a1c);
constexpr Rgb red = hex(0xd9483b);
constexpr Rgb green = hex(0x6fa657);
constexpr Rgb sky = hex(0x8fc7e6);
constexpr Rgb pink = hex(0xf3a3a3);
constexpr Rgb white = hex(0xffffff);
constexpr Rgb steel = hex(0xb9bcc0);
constexpr Rgb steelDark = hex(0x7d8288);
constexpr Rgb ink = hex(0x3a2a20);
// Skin and hair.
constexpr Rgb skin = hex(0xffdcc0);
constexpr Rgb skinTan = hex(0xf0c09a);
constexpr Rgb blush = hex(0xf59a8c);
}  // namespace pal

}  // namespace artgen
