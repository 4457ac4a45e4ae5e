#pragma once

#include <string>
#include <vector>

// Where the diner's pieces stand. The room is drawn in a gentle two-axis view: the back-left
// wall (kitchen and counter) and the back-right wall (the entrance) meet at a corner near the
// top of the screen. A floor point is given by `a`, its distance from the entrance wall
// (growing down-left), and `b`, its distance from the kitchen wall (growing down-right); `h`
// lifts it. Everything here is in canvas units: origin at the screen centre, y up, 640 x 1136.
namespace artgen::layout {

struct Point {
  double x, y;
};

Point floorToCanvas(double a, double b, double h = 0);
// Texture pixel (y down) of a canvas point inside a texture of size w x h centred at `centre`.
Point canvasToPixel(Point p, Point centre, double w, double h);

// Screen bands kept free for the interface.
constexpr double kTopBarHeight = 120;
constexpr double kMenuBarHeight = 140;
constexpr double kCanvasWidth = 640;
constexpr double kCanvasHeight = 1136;

constexpr double kWallHeight = 230;
constexpr double kDoorwayStart = 70;  // b where the entrance opening begins
constexpr double kDoorPanel = 53;     // width of one sliding panel along the wall
constexpr double kDoorHeight = 132;
constexpr double kCounterFront = 95;  // b of the counter's front face
constexpr double kCounterBack = 58;   // b of the counter's back edge
constexpr double kCounterHeight = 48;
constexpr double kCounterStart = 20, kCounterEnd = 470;  // a range; it runs off screen
constexpr double kKitchenFloorB = 32;                    // where the grandmother stands
constexpr double kTableHeight = 42;
constexpr double kStoolHeight = 24;
constexpr double kTatamiHeight = 28;

// One seat: where the customer sprite's centre goes, the floor point under it, the table it
// eats at, and whether it faces the viewer.
struct Seat {
  int place;
  double a, b, h;
  int table;  // 1-based table number
  bool facesViewer;
};
const std::vector<Seat>& seats();

struct Table {
  int number;
  double a, b, h;
  bool lowTable;  // a chabudai on the tatami platform
};
const std::vector<Table>& tables();

// Named anchors in canvas coordinates, with a note for the scene layout data.
struct Anchor {
  std::string name;
  Point at;
  std::string note;
};
// Every named point that the scene data places objects on: seats, tables, dish points on the
// tables, counter slots, doors, entry points, the grandmother's stations and the decorations.
std::vector<Anchor> anchors();
// Canvas position of the centre of a customer sprite (128 x 128) sitting at place `place`.
Point seatCentre(int place);
Point tableCentre(int table);            // centre of the table sprite
Point counterSlot(int slot);             // 1..6, centre of a dish sprite at display scale
Point dishOnTable(int place, int slot);  // slot 1..3

// The grandmother's stations (centre of her 160 x 160 sprite).
enum class Station { Stove, Idle0, Idle1, Idle2, Sink };
Point grandmaAt(Station s);

// Scale at which dish pictures (128 px) are shown on the counter and on the tables.
constexpr double kCounterDishScale = 0.5;
constexpr double kTableDishScale = 0.42;

}  // namespace artgen::layout
