/*
 * Keeps one table of the diner's sprites, with size, positions, purpose and drawing routine, and
 * serves it in two forms. addScenery turns the table into catalogue textures, while placements
 * turns it into positions, so names cannot differ between the two. pieces() rebuilds the table on
 * each call from the layout's tables and seats. Several positions repeat numbers that the drawing
 * routines use for their own centre, so the two have to change together.
 */
#include "Scenery.h"

#include <cmath>
#include <functional>

#include "SceneryParts.h"
#include "Sections.h"

namespace artgen::scenery {

namespace {

using layout::Point;

// Centre of an upright sprite of height h whose bottom edge (less a 4-6 px margin for the
// shadow) stands on a floor point.
Point standing(double a, double b, double lift, double h, double margin = 5) {
  // Canvas y grows upward, so adding h / 2 moves from the floor point to the centre. With h 84 and
  // margin 5 the centre is 37 above the point and the bottom edge 5 below it.
  Point p = layout::floorToCanvas(a, b, lift);
  return {p.x, p.y + h / 2 - margin};
}

// One texture and the places that show it. The catalogue takes w and h as the pixel size and
// passes the same two values to draw, so a routine can lay itself out from its arguments.
struct Piece {
  std::string name;
  int w, h;
  std::vector<Point> at;  // every canvas centre where the scene shows this texture
  std::string purpose;
  std::function<void(Painter&, double, double)> draw;
};

std::vector<Piece> pieces(const std::vector<std::string>& menu) {
  using namespace layout;
  // Each door position is the middle of its panel: half a panel past the doorway's start for side
  // A, one whole panel further for side B.
  const double doorA = kDoorwayStart + kDoorPanel / 2, doorB = doorA + kDoorPanel;
  std::vector<Point> tableSpots, lowSpots, stools, cushions;
  for (const Table& t : tables())
    (t.lowTable ? lowSpots : tableSpots).push_back(tableCentre(t.number));
  // A seat height above zero marks a place on the tatami. The added lift is the height of the
  // sprite's centre above the seat point: 4 for a cushion, as in drawCushion, and half the stool's
  // height for a stool, as in drawStool.
  for (const Seat& s : seats()) {
    (s.h > 0 ? cushions : stools)
        .push_back(floorToCanvas(s.a, s.b, s.h + (s.h > 0 ? 4 : kStoolHeight / 2)));
  }
  // Middle of the counter's depth and the height of its top, shared by the things that stand on
  // it.
  const double standB = (kCounterBack + kCounterFront) / 2, top = kCounterHeight;
  // The menu is captured by value because the draw callbacks outlive this call. The counter's
  // centre is also written out in drawCounter, and the lift of 7 for the display stands is the one
  // drawStand uses. Both stoves share one floor point, as do the refrigerator and the radio above
  // it, so each pair has to move together.
  std::vector<Piece> v = {
      {"BG/BG_01",
       640,
       1136,
       {{0, 0}},
       "the diner: walls, kitchen, entrance, floor, tatami platform",
       [menu](Painter& p, double, double) { drawRoom(p, menu); }},
      {"BG/BG_02",
       56,
       156,
       {floorToCanvas(0, doorA, kDoorHeight / 2)},
       "sliding door, side A (exit); open position 53 units along the wall to the left",
       [](Painter& p, double w, double h) { drawDoor(p, w, h, true); }},
      {"BG/BG_04",
       56,
       156,
       {floorToCanvas(0, doorB, kDoorHeight / 2)},
       "sliding door, side B (entry); open position 53 units along the wall to the right",
       [](Painter& p, double w, double h) { drawDoor(p, w, h, false); }},
      {"BG/BG_03",
       432,
       224,
       {{-108, 229}},
       "the counter, drawn over the grandmother",
       [](Painter& p, double w, double h) { drawCounter(p, w, h); }},
      {"BG/counter_table_1",
       136,
       70,
       {floorToCanvas(87.5, standB, top + 7)},
       "display stand on the counter for stock slots 3 and 4",
       [](Painter& p, double w, double h) { drawStand(p, w, h, 1); }},
      {"BG/counter_table_2",
       136,
       70,
       {floorToCanvas(322.5, standB, top + 7)},
       "display stand on the counter for stock slots 5 and 6",
       [](Painter& p, double w, double h) { drawStand(p, w, h, 2); }},
      {"BG/chair", 44, 48, stools, "round stool of a place on the floor (one per place 0..7)",
       [](Painter& p, double w, double h) { drawStool(p, w, h); }},
      {"BG/zabuton", 60, 36, cushions, "floor cushion of a place on the tatami (places 8..11)",
       [](Painter& p, double w, double h) { drawCushion(p, w, h); }},
      {"BG/deco_manekineko",
       60,
       84,
       {standing(25, standB, top, 84)},
       "decoration: beckoning cat on the counter end",
       [](Painter& p, double w, double h) { drawManekiNeko(p, w, h); }},
      {"BG/deco_plant",
       80,
       104,
       {standing(14, 205, 0, 104)},
       "decoration: potted plant by the entrance",
       [](Painter& p, double w, double h) { drawPlant(p, w, h); }},
      {"BG/deco_menu",
       90,
       110,
       {floorToCanvas(0, 277, 192)},
       "decoration: board of the day's recommended dishes on the entrance wall",
       [](Painter& p, double w, double h) { drawMenuBoard(p, w, h); }},
      {"BG/kitchen_stove_old",
       90,
       90,
       {standing(82, 14, 0, 90, 4)},
       "the old gas ring at the stove, hidden once the new stove is built",
       [](Painter& p, double w, double h) { drawOldStove(p, w, h); }},
      {"BG/equip_stove",
       96,
       110,
       {standing(82, 14, 0, 110, 4)},
       "equipment: the new range (faster cooking)",
       [](Painter& p, double w, double h) { drawNewStove(p, w, h); }},
      {"BG/equip_fridge",
       64,
       120,
       {standing(8, 30, 0, 120, 4)},
       "equipment: refrigerator by the kitchen corner",
       [](Painter& p, double w, double h) { drawFridge(p, w, h); }},
      {"BG/equip_radio",
       64,
       56,
       {standing(8, 30, 112, 56, 4)},
       "equipment: radio on top of the refrigerator",
       [](Painter& p, double w, double h) { drawRadio(p, w, h); }},
      {"BG/equip_tv",
       84,
       110,
       {standing(730, 540, kTatamiHeight, 110, 4)},
       "equipment: television on the tatami platform",
       [](Painter& p, double w, double h) { drawTelevision(p, w, h); }},
      {"BG/equip_fan",
       56,
       90,
       {standing(60, 300, 0, 90, 4)},
       "equipment: electric fan by the entrance wall",
       [](Painter& p, double w, double h) { drawFan(p, w, h); }},
      {"BG/equip_lantern",
       50,
       72,
       {{236, 392}},
       "equipment: red paper lantern hanging by the entrance",
       [](Painter& p, double w, double h) { drawLantern(p, w, h); }},
  };
  // Names count from 1, in the order in which tables() lists the floor tables.
  for (size_t k = 0; k < tableSpots.size(); ++k) {
    v.push_back({"BG/table_" + std::to_string(k + 1),
                 176,
                 120,
                 {tableSpots[k]},
                 "table " + std::to_string(k + 1) + " on the floor",
                 [](Painter& p, double w, double h) { drawTable(p, w, h); }});
  }
  // Low tables carry on the numbering: after two floor tables the first low one would be table_3.
  // Adding a floor table therefore renames the low ones.
  for (size_t k = 0; k < lowSpots.size(); ++k) {
    v.push_back({"BG/table_" + std::to_string(tableSpots.size() + k + 1),
                 150,
                 80,
                 {lowSpots[k]},
                 "low table " + std::to_string(tableSpots.size() + k + 1) + " on the tatami",
                 [](Painter& p, double w, double h) { drawLowTable(p, w, h); }});
  }
  return v;
}

// The menu tags on the kitchen wall show the first dishes of the catalogue.
std::vector<std::string> menuTags(const Inputs& inputs) {
  std::vector<std::string> tags;
  for (const Inputs::Dish& d : inputs.dishes) {
    // Counts the names accepted, not the dishes looked at, so a name that is skipped leaves its
    // place to a later dish. The length below is in bytes: kana and kanji take three each in
    // UTF-8, which makes 12 bytes for four characters.
    if (tags.size() == 5) break;
    // Strips hold up to four characters.
    if (!d.name.empty() && d.name.size() <= 12) tags.push_back(d.name);
  }
  return tags;
}

}  // namespace

std::vector<Placement> placements() {
  std::vector<Placement> out;
  // Positions do not depend on the menu, so an empty one will do; the draw callbacks are not run
  // here.
  for (const Piece& piece : pieces({})) {
    for (size_t k = 0; k < piece.at.size(); ++k) {
      // Centres are rounded to whole canvas units. A texture shown in several places gives one
      // entry per place, noted as "copy 1", "copy 2" and so on, and a texture shown once carries
      // its purpose instead.
      out.push_back({piece.name,
                     {std::round(piece.at[k].x), std::round(piece.at[k].y)},
                     piece.at.size() > 1 ? "copy " + std::to_string(k + 1) : piece.purpose});
    }
  }
  return out;
}

}  // namespace artgen::scenery

namespace artgen {

void addScenery(Catalog& out, const Inputs& inputs) {
  for (scenery::Piece& piece : scenery::pieces(scenery::menuTags(inputs))) {
    const int w = piece.w, h = piece.h;
    // The pieces are destroyed when the loop ends but the catalogue keeps its callbacks, so draw,
    // w and h are copied into the lambda; a reference to piece would dangle.
    auto draw = piece.draw;
    out.push_back({piece.name, w, h, piece.purpose, [draw, w, h](Painter& p) { draw(p, w, h); }});
  }
}

}  // namespace artgen
