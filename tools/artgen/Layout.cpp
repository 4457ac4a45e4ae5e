/*
 * Turns floor coordinates into the canvas positions at which the scene places its sprites. Two
 * fixed lists hold the seats and tables, and the other functions combine them with offsets, pass
 * the result through floorToCanvas and shift it from the contact point to the sprite's centre.
 * anchors() gathers the results under the names the scene data uses. Places count from 0, while
 * tables, slots and the numbers in anchor names count from 1.
 */
#include "Layout.h"

#include <cmath>

namespace artgen::layout {

namespace {
// The corner where the two back walls meet the floor, and the view's axis slant (20 degrees).
constexpr double kCornerX = 30, kCornerY = 312;
const double kCos = std::cos(20 * M_PI / 180), kSin = std::sin(20 * M_PI / 180);
// Figures are drawn with their feet this far below the sprite centre.
constexpr double kCustomerFeet = 56;
// Half the 160 pixel sprite is 80, and GrandmaArt.cpp draws the feet at row 152, which leaves 72.
constexpr double kGrandmaFeet = 72;
}  // namespace

// The difference b - a moves a point sideways, the sum a + b moves it down, and h lifts it
// straight up without slant. Place 0 at (455, 190) lands near (-219, 91).
Point floorToCanvas(double a, double b, double h) {
  return {kCornerX + kCos * (b - a), kCornerY - kSin * (a + b) + h};
}

// The canvas has y up and textures have y down, hence the swapped subtraction for y. The centre
// itself maps to (w / 2, h / 2).
Point canvasToPixel(Point p, Point centre, double w, double h) {
  return {p.x - centre.x + w / 2, centre.y - p.y + h / 2};
}

// Callers index this list by place, so each entry's position must equal its place number. The list
// is built on the first call and the returned reference stays valid afterwards.
const std::vector<Seat>& seats() {
  // The front row sits with its back to the counter, the back row faces it across the
  // tables; places 8..11 kneel on the tatami platform at two low tables.
  static const std::vector<Seat> all = {
      {0, 455, 190, 0, 3, true},
      {1, 504, 370, 0, 3, false},
      {2, 318, 190, 0, 2, true},
      {3, 369, 371, 0, 2, false},
      {4, 211, 189, 0, 1, true},
      {5, 265, 366, 0, 1, false},
      {6, 560, 250, 0, 4, true},
      {7, 609, 376, 0, 4, false},
      {8, 400, 560, kTatamiHeight, 5, true},
      {9, 480, 560, kTatamiHeight, 5, true},
      {10, 590, 560, kTatamiHeight, 6, true},
      {11, 670, 560, kTatamiHeight, 6, true},
  };
  return all;
}

// Looked up as number - 1, so entries must stay in number order without gaps.
const std::vector<Table>& tables() {
  static const std::vector<Table> all = {
      {1, 238, 280, 0, false},
      {2, 343, 281, 0, false},
      {3, 480, 280, 0, false},
      {4, 590, 318, 0, false},
      {5, 440, 630, kTatamiHeight, true},
      {6, 630, 630, kTatamiHeight, true},
  };
  return all;
}

Point seatCentre(int place) {
  const Seat& s = seats().at(place);
  Point p = floorToCanvas(s.a, s.b, s.h);
  return {p.x, p.y + kCustomerFeet};
}

Point tableCentre(int table) {
  // Table 0 or a number past the end throws std::out_of_range from at().
  const Table& t = tables().at(table - 1);
  // Table sprites are centred on the middle of their top surface.
  return floorToCanvas(t.a, t.b, t.h + (t.lowTable ? 16 : kTableHeight) / 2);
}

Point counterSlot(int slot) {
  // Slots 1 and 2 are on the counter itself, 3..6 on the two display stands that equipment adds.
  static const double along[] = {175, 235, 60, 115, 295, 350};
  // Stand slots sit at height 48 + 14 = 62, the counter's own slots at 48. The slot is not checked
  // here, so callers must keep it within 1 to 6.
  const double raised = slot >= 3 ? 14 : 0;
  Point p =
      floorToCanvas(along[slot - 1], (kCounterBack + kCounterFront) / 2, kCounterHeight + raised);
  // Lifts the centre by 0.3 of the displayed picture, 128 * 0.5 * 0.3 = 19.2 units, so that the
  // lower part of the dish meets the surface.
  return {p.x, p.y + 128 * kCounterDishScale * 0.3};
}

// Finds the table through the seat, so a seat's table number also decides where its food goes.
Point dishOnTable(int place, int slot) {
  const Seat& s = seats().at(place);
  const Table& t = tables().at(s.table - 1);
  const double top = t.h + (t.lowTable ? 16 : kTableHeight);
  // Each guest's dishes line up along the table edge nearest to them, on their half of it.
  const double side = s.facesViewer ? -1 : 1;
  // Guests who face the viewer sit at a smaller b than their table, so their edge is on the
  // negative side.
  const double b = t.b + side * (t.lowTable ? 12 : 24);
  // Starts halfway between the table's centre and the guest, then spreads the slots around slot 2.
  // For place 0, slot 1 this is 480 - 12.5 - 26 = 441.5.
  const double a = t.a + (s.a - t.a) * 0.5 + (slot - 2) * (t.lowTable ? 16 : 26);
  Point p = floorToCanvas(a, b, top);
  return {p.x, p.y + 128 * kTableDishScale * 0.3};
}

Point grandmaAt(Station s) {
  // Indexed by the value of Station, so the order must match the enum, as must the name and note
  // lists in anchors().
  static const double along[] = {85, 150, 210, 265, 320};
  Point p = floorToCanvas(along[static_cast<int>(s)], kKitchenFloorB);
  return {p.x, p.y + kGrandmaFeet};
}

std::vector<Anchor> anchors() {
  // Rounding happens only here; the functions above return exact positions, so derived points do
  // not add up rounding errors.
  auto rounded = [](Point p) { return Point{std::round(p.x), std::round(p.y)}; };
  std::vector<Anchor> out;
  for (const Seat& s : seats()) {
    out.push_back({"goal" + std::to_string(s.place + 1), rounded(seatCentre(s.place)),
                   "place " + std::to_string(s.place) +
                       (s.facesViewer ? ", faces the viewer" : ", faces away") + ", table " +
                       std::to_string(s.table)});
  }
  for (const Seat& s : seats()) {
    // Half the stool height is added for cushions as well, on top of the platform's own height.
    out.push_back({"chair" + std::to_string(s.place + 1),
                   rounded(floorToCanvas(s.a, s.b, s.h + kStoolHeight / 2)),
                   s.h > 0 ? "cushion centre (BG/zabuton)" : "stool centre (BG/chair)"});
  }
  // Waypoints of the entering walk: the aisle behind the front row (A), the aisle behind the
  // back row (B); the tatami places (C) are reached directly.
  static const int frontPlaces[] = {0, 2, 4, 6}, backPlaces[] = {1, 3, 5, 7};
  // These are separate numbers: the first three equal the a of places 0, 2 and 4, but the fourth
  // is 500 while place 6 is at 560. Moving a front seat does not move its aisle point.
  static const double frontAisle[] = {455, 318, 211, 500};
  for (int k = 0; k < 4; ++k) {
    Point p = floorToCanvas(frontAisle[k], 150);
    out.push_back({"customerWayA" + std::to_string(k + 1), rounded({p.x, p.y + kCustomerFeet}),
                   "aisle point of place " + std::to_string(frontPlaces[k])});
  }
  for (int k = 0; k < 4; ++k) {
    // Here a comes from the seat, so these points follow a moved back row seat. The fixed b of 420
    // lies beyond the row's 366 to 376.
    const Seat& s = seats().at(backPlaces[k]);
    Point p = floorToCanvas(s.a, 420);
    out.push_back({"customerWayB" + std::to_string(k + 1), rounded({p.x, p.y + kCustomerFeet}),
                   "aisle point of place " + std::to_string(backPlaces[k])});
  }
  // Uses the same seat centres as goal9 to goal12, so both sets of anchors coincide.
  for (int k = 0; k < 4; ++k) {
    out.push_back({"customerWayC" + std::to_string(k + 1), rounded(seatCentre(8 + k)),
                   "place " + std::to_string(8 + k) + ": the walk ends on the seat"});
  }
  for (const Table& t : tables()) {
    out.push_back({"table" + std::to_string(t.number), rounded(tableCentre(t.number)),
                   std::string("centre of BG/table_") + std::to_string(t.number)});
  }
  for (const Seat& s : seats()) {
    for (int k = 1; k <= 3; ++k) {
      // The number before the underscore is the place plus one. The counter slots below share the
      // prefix but have no underscore part.
      out.push_back({"foodposition" + std::to_string(s.place + 1) + "_" + std::to_string(k),
                     rounded(dishOnTable(s.place, k)), "served dish, scale 0.42"});
    }
  }
  for (int k = 1; k <= 6; ++k) {
    out.push_back(
        {"foodposition" + std::to_string(k), rounded(counterSlot(k)),
         k <= 2 ? "counter slot, scale 0.5" : "counter slot on a display stand, scale 0.5"});
  }
  // The panels lie side by side, with centres at 70 + 26.5 = 96.5 and 96.5 + 53 = 149.5.
  const double bDoorA = kDoorwayStart + kDoorPanel / 2, bDoorB = bDoorA + kDoorPanel;
  auto doorCentre = [&](double b) {
    Point p = floorToCanvas(0, b, kDoorHeight / 2);
    return rounded(p);
  };
  // An open panel slides one full width along the wall, away from the other one: side A to b =
  // 43.5, side B to 202.5.
  auto doorOpen = [&](double b, double dir) {
    Point p = floorToCanvas(0, b + dir * kDoorPanel, kDoorHeight / 2);
    return rounded(p);
  };
  out.push_back({"BG_02", doorCentre(bDoorA), "side A door, closed (startPosition)"});
  out.push_back({"BG_02 open", doorOpen(bDoorA, -1), "side A door, open (goalPosition)"});
  out.push_back({"BG_04", doorCentre(bDoorB), "side B door, closed (startPosition)"});
  out.push_back({"BG_04 open", doorOpen(bDoorB, 1), "side B door, open (goalPosition)"});
  out.push_back({"customerEntryA", rounded([&] {
                   // An a of 8 puts the feet slightly into the room, as the wall itself is at a =
                   // 0.
                   Point p = floorToCanvas(8, bDoorA);
                   return Point{p.x, p.y + kCustomerFeet};
                 }()),
                 "exit point in the side A doorway"});
  out.push_back({"customerEntryB", rounded([&] {
                   Point p = floorToCanvas(8, bDoorB);
                   return Point{p.x, p.y + kCustomerFeet};
                 }()),
                 "entry point in the side B doorway"});
  static const char* stationNames[] = {"bachanStove", "bachanIdle0", "bachanIdle1", "bachanIdle2",
                                       "bachanSink"};
  static const char* stationNotes[] = {"COOK", "IDLE0, SLEEP0, DRINK0", "IDLE1, SLEEP1, DRINK1",
                                       "IDLE2, SLEEP2, DRINK2", "WASH"};
  // The loop index is cast to Station, so the count of 5 must grow with the enum and both string
  // lists.
  for (int i = 0; i < 5; ++i) {
    out.push_back({stationNames[i], rounded(grandmaAt(static_cast<Station>(i))), stationNotes[i]});
  }
  return out;
}

}  // namespace artgen::layout
