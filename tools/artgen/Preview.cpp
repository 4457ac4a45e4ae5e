/*
 * Writes two PNG pictures made from the texture catalogue: a labelled sheet of every entry, and a
 * still of the main screen. Both render a texture to a surface of its own, paint it in place and
 * release it at once. The mock scene has no depth sorting at draw time: whatever is put later
 * covers what came before, so the order of its calls is the depth order. Both functions return
 * whether the PNG could be written.
 */
#include "Preview.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Layout.h"
#include "Render.h"
#include "Scenery.h"

namespace artgen {

bool writeContactSheet(const Catalog& catalog, const std::string& path) {
  // Cells of 150 px; big textures are shrunk to fit, small ones keep their size.
  const int cell = 150, label = 26, cols = 16;
  // Rounds up, so a part-filled last row still gets its space: 33 textures need 3 rows.
  const int rows = (static_cast<int>(catalog.size()) + cols - 1) / cols;
  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * cell, rows * (cell + label));
  cairo_t* cr = cairo_create(sheet);
  Painter p(cr);
  p.color(hex(0xcdb99a));
  cairo_paint(cr);
  for (size_t i = 0; i < catalog.size(); ++i) {
    // Both divisions are on whole numbers: texture 17 lands in column 1 of row 1, at x = 150 and y
    // = 176.
    const double x = (i % cols) * cell, y = (i / cols) * (cell + label);
    // A checker shows where a texture is transparent.
    for (int cy = 0; cy < cell; cy += 10) {
      for (int cx = 0; cx < cell; cx += 10) {
        cairo_rectangle(cr, x + cx, y + cy, 10, 10);
        p.fill(((cx + cy) / 10) % 2 ? hex(0xe6ddd0) : hex(0xd8ccbb));
      }
    }
    const Texture& t = catalog[i];
    cairo_surface_t* s = renderSurface(t);
    // The 6 px leave a margin of 3 on each side, and the cap at 1 stops small textures from being
    // enlarged. A 288 by 144 texture gets k = 0.5.
    const double k = std::min(1.0, (cell - 6.0) / std::max(t.width, t.height));
    {
      Painter::Scope sc(p);
      // Moving before scaling keeps the offset in sheet pixels, and the shrunk size is what gets
      // centred.
      cairo_translate(cr, x + (cell - t.width * k) / 2, y + (cell - t.height * k) / 2);
      cairo_scale(cr, k, k);
      cairo_set_source_surface(cr, s, 0, 0);
      cairo_paint(cr);
    }
    cairo_surface_destroy(s);
    // Drops the folder. A name without a slash is kept whole, because npos + 1 wraps round to 0.
    const std::string name = t.name.substr(t.name.find('/') + 1);
    // Both baselines, 12 and 23 px below the cell, fall inside the 26 px label strip.
    p.text(name, x + cell / 2.0, y + cell + 12, 10, pal::ink, false);
    p.text(std::to_string(t.width) + "x" + std::to_string(t.height), x + cell / 2.0, y + cell + 23,
           8.5, pal::woodDark, false);
  }
  cairo_destroy(cr);
  // cairo keeps errors in the surface, so a sheet that could not be created also ends up as false
  // here.
  const bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  return ok;
}

namespace {

// A 640 by 1136 screen addressed in canvas points, whose origin is the centre and whose y grows
// upwards. It keeps pointers into the catalogue, which must outlive it and stay unchanged.
class MockScreen {
 public:
  explicit MockScreen(const Catalog& catalog) {
    for (const Texture& t : catalog) byName_[t.name] = &t;
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 1136);
    cr_ = cairo_create(surface_);
  }
  ~MockScreen() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  // Draws a texture centred at a canvas point, optionally scaled.
  void put(const std::string& name, layout::Point at, double scale = 1) {
    auto it = byName_.find(name);
    // An unknown name draws nothing and reports nothing, so a misspelt texture shows only as a gap
    // in the picture.
    if (it == byName_.end()) return;
    const Texture& t = *it->second;
    cairo_surface_t* s = renderSurface(t);
    cairo_save(cr_);
    // Moves the origin to the middle and flips y: canvas point (150, 210) becomes pixel (470,
    // 358).
    cairo_translate(cr_, at.x + 320, 568 - at.y);
    cairo_scale(cr_, scale, scale);
    // Offsetting by half the size puts the texture's centre on the origin, so scaling leaves it in
    // place.
    cairo_set_source_surface(cr_, s, -t.width / 2.0, -t.height / 2.0);
    cairo_paint(cr_);
    cairo_restore(cr_);
    cairo_surface_destroy(s);
  }
  // Text as the game's labels would draw it, left-aligned at a canvas point.
  void label(const std::string& s, layout::Point at, double size, const Rgb& c) {
    Painter p(cr_);
    // Here `at` is the left end of the baseline, not the centre as in put().
    p.text(s, at.x + 320, 568 - at.y, size, c, true, -1);
  }
  bool save(const std::string& path) {
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
  }

 private:
  std::map<std::string, const Texture*> byName_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace

bool writeMockScene(const Catalog& catalog, const std::string& path) {
  MockScreen screen(catalog);
  std::map<std::string, std::vector<layout::Point>> placed;
  for (const scenery::Placement& pl : scenery::placements())
    placed[pl.texture].push_back(pl.centre);
  // Draws every placed copy of one texture. A name without placements gets an empty list and draws
  // nothing.
  auto putAll = [&](const std::string& name) {
    for (const layout::Point& at : placed[name]) screen.put(name, at);
  };
  // Back to front, as the scene's depth order draws them.
  for (const char* name :
       {"BG/BG_01", "BG/kitchen_stove_old", "BG/BG_02", "BG/BG_04", "BG/equip_fridge",
        "BG/equip_radio", "BG/deco_menu", "BG/deco_plant", "BG/equip_fan"}) {
    putAll(name);
  }
  screen.put("BACHAN/bachan_cook03", layout::grandmaAt(layout::Station::Stove));
  screen.put("BACHAN/bachan_drink03", layout::grandmaAt(layout::Station::Idle2));
  putAll("BG/BG_03");
  putAll("BG/counter_table_1");
  putAll("BG/deco_manekineko");
  const int stocked[] = {0, 5, 12, 40};
  // Counter slots are numbered from 1, hence k + 1.
  for (int k = 0; k < 4; ++k) {
    screen.put("FOOD/food" + twoDigits(stocked[k]), layout::counterSlot(k + 1),
               layout::kCounterDishScale);
  }
  putAll("BG/equip_lantern");
  // Customers and furniture by depth: the farther row first.
  const std::vector<std::pair<int, std::string>> guests = {
      {4, "CHAR/cha03_anm_eat_front03"}, {2, "CHAR/cha05_anm_idle01"},
      {0, "CHAR/cha07_anm_eat_front01"}, {5, "CHAR/cha02_anm_eat_back03"},
      {3, "CHAR/cha09_anm_eat_back01"},  {8, "CHAR/cha10_anm_eat_front06"},
      {9, "CHAR/cha06_anm_idle01"}};
  const auto& seats = layout::seats();
  for (int place : {4, 2, 0, 6}) {
    screen.put("BG/chair",
               layout::floorToCanvas(seats[place].a, seats[place].b, layout::kStoolHeight / 2));
  }
  // Guests facing the viewer at floor height come after their stools but before the tables, which
  // then cover their lower parts where they overlap.
  for (const auto& [place, frame] : guests) {
    if (seats[place].facesViewer && seats[place].h == 0)
      screen.put(frame, layout::seatCentre(place));
  }
  for (int t = 1; t <= 4; ++t) screen.put("BG/table_" + std::to_string(t), layout::tableCentre(t));
  // Dishes follow the tables, or the table tops would hide them.
  screen.put("FOOD/food05", layout::dishOnTable(4, 2), layout::kTableDishScale);
  screen.put("FOOD/food20", layout::dishOnTable(5, 2), layout::kTableDishScale);
  screen.put("FOOD/food30", layout::dishOnTable(0, 2), layout::kTableDishScale);
  for (int place : {5, 3, 1, 7}) {
    screen.put("BG/chair",
               layout::floorToCanvas(seats[place].a, seats[place].b, layout::kStoolHeight / 2));
  }
  for (const auto& [place, frame] : guests) {
    // Guests with their backs to the viewer sit on the near side, so they go over the tables and
    // dishes.
    if (!seats[place].facesViewer) screen.put(frame, layout::seatCentre(place));
  }
  putAll("BG/zabuton");
  putAll("BG/equip_tv");
  for (const auto& [place, frame] : guests) {
    // Guests on raised seats wait until the cushions are down, and go before tables 5 and 6, which
    // stand in front of them.
    if (seats[place].h > 0) screen.put(frame, layout::seatCentre(place));
  }
  putAll("BG/table_5");
  putAll("BG/table_6");
  screen.put("FOOD/food12", layout::dishOnTable(8, 1), layout::kTableDishScale);
  screen.put("CHAR/cha01_anm_walk_front02", {150, 210});
  // Bubbles over customers, then the interface bands.
  const layout::Point order = layout::seatCentre(2), pay = layout::seatCentre(9);
  screen.put("UI/bubble_order", {order.x - 20, order.y + 90});
  // Drawn after its bubble, shrunk to 0.4 and set 6 higher, so the dish appears inside it.
  screen.put("FOOD/food40", {order.x - 20, order.y + 96}, 0.4);
  screen.put("UI/bubble_pay", {pay.x - 20, pay.y + 90});
  screen.put("UI/bubble_story01", {layout::seatCentre(5).x - 10, layout::seatCentre(5).y + 45});
  screen.put("EFFECT/heart02", {layout::seatCentre(0).x - 10, layout::seatCentre(0).y + 80});
  screen.put("UI/coin01", {40, 60});
  screen.put("UI/coin03", {70, 40});
  screen.put("UI/topbar", {0, 508});
  // The top bar's labels and marks, roughly where the scene puts them.
  screen.put("UI/icon_money", {-286, 535});
  // Icons are placed by their centre and labels by their baseline, so a label sits 10 lower to
  // look level with its icon.
  screen.label("12,450", {-256, 525}, 24, pal::ink);
  screen.put("UI/icon_level", {-44, 535});
  screen.label("Lv 7", {-18, 525}, 22, pal::ink);
  screen.put("UI/icon_cookpoint", {94, 535});
  screen.label("12/18", {120, 525}, 22, pal::ink);
  screen.label("03:30", {218, 525}, 20, pal::woodDark);
  screen.put("UI/icon_day", {-286, 487});
  screen.put("UI/gauge_bg", {-165, 487}, 0.85);
  screen.put("UI/gauge_fill", {-190, 487}, 0.6);
  screen.put("UI/icon_day", {18, 487});
  screen.label("月曜日  あと 05:12", {44, 478}, 20, pal::ink);
  screen.put("UI/menubar", {0, -498});
  const double iconX[] = {-228, -76, 76, 228};
  const char* icons[] = {"UI/menu_food", "UI/menu_build", "UI/menu_book", "UI/menu_option"};
  for (int k = 0; k < 4; ++k) screen.put(icons[k], {iconX[k], -490});
  screen.put("UI/cook_clock", {-230, -330});
  // Same point as the clock, so the needle lies centred over its face.
  screen.put("UI/cook_needle", {-230, -330});
  return screen.save(path);
}

}  // namespace artgen
