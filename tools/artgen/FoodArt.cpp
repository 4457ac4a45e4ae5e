#include <cmath>
#include <cstdio>

#include "DishPictures.h"
#include "Sections.h"

// Dish pictures and name labels for the 64 entries of the menu, and the five rank badges.
namespace artgen {

namespace {

constexpr int kDishes = 64;
constexpr int kLabelW = 224, kLabelH = 44;

void drawLabel(Painter& p, const std::string& name) {
  // Long names shrink to fit the plate.
  double size = 26;
  while (size > 12 && p.textWidth(name, size, true) > kLabelW - 16) size -= 1;
  p.text(name, kLabelW / 2.0, kLabelH / 2.0 + size * 0.36, size, pal::ink, true, 0, 5, pal::cream);
}

void drawRankBadge(Painter& p, int rank) {
  static const Rgb metals[] = {hex(0xc08a5a), hex(0xb9c0c8), hex(0xf2bb3a), hex(0x7fc0e0),
                               hex(0xe06a8a)};
  const Rgb c = metals[rank - 1];
  p.starPath(32, 33, 29, 12, 0.84);
  p.fillShaded(c, 0.35, 0.2, 2.2);
  p.circle(32, 33, 20);
  p.fillShaded(c.lighter(0.25), 0.3, 0.1, 1.8);
  for (int k = 0; k < rank; ++k) {
    const double a = M_PI + (k + 0.5) * M_PI / rank;
    p.star(32 + std::cos(a) * 13, 33 + std::sin(a) * 9 + 2, 4.2, pal::white);
  }
  p.text(std::to_string(rank), 32, 46, 17, pal::ink, true, 0, 3, pal::white);
}

}  // namespace

void addFood(Catalog& out, const Inputs& inputs) {
  for (int i = 0; i < kDishes; ++i) {
    const Inputs::Dish dish =
        i < static_cast<int>(inputs.dishes.size()) ? inputs.dishes[i] : Inputs::Dish{};
    dish::Recipe recipe = dish::recipeFor(dish.name);
    if (!recipe) {
      std::fprintf(stderr, "artgen: no picture for dish %d \"%s\"; drawing one by its type\n", i,
                   dish.name.c_str());
      recipe = dish::recipeForType(dish.type);
    }
    const std::string seed = "FOOD/food" + twoDigits(i);
    out.push_back({seed, 128, 128, "dish " + std::to_string(i) + ": " + dish.name,
                   [recipe, seed](Painter& p) {
                     // Recipes draw low in the frame; lift and enlarge them to fill it.
                     Painter::Scope s(p);
                     cairo_translate(p.cr(), 64, 66);
                     cairo_scale(p.cr(), 1.14, 1.14);
                     cairo_translate(p.cr(), -64, -76);
                     dish::Kit kit(p, seed);
                     recipe(kit);
                   }});
  }
  // One plate per language; the game picks the Chinese one by the sheet's suffix, and a dish
  // without a Chinese name shows its Japanese plate there too.
  for (int i = 0; i < kDishes; ++i) {
    const Inputs::Dish dish =
        i < static_cast<int>(inputs.dishes.size()) ? inputs.dishes[i] : Inputs::Dish{};
    out.push_back({"FOOD/name" + twoDigits(i), kLabelW, kLabelH,
                   "name label of dish " + std::to_string(i),
                   [name = dish.name](Painter& p) { drawLabel(p, name); }});
    if (dish.nameCHN.empty()) continue;
    out.push_back({"FOOD/name" + twoDigits(i) + "_CHN", kLabelW, kLabelH,
                   "Chinese name label of dish " + std::to_string(i),
                   [name = dish.nameCHN](Painter& p) {
                     p.setFontFamily(kChineseFontFamily);
                     drawLabel(p, name);
                   }});
  }
  for (int r = 1; r <= 5; ++r) {
    out.push_back({"UI/rank" + std::to_string(r), 64, 64,
                   "rank badge of dishes of rank " + std::to_string(r),
                   [r](Painter& p) { drawRankBadge(p, r); }});
  }
}

}  // namespace artgen
