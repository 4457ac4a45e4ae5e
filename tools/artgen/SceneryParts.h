#pragma once

#include <string>
#include <vector>

#include "Painter.h"

// Drawing routines of the diner's pieces, each into its own texture.
namespace artgen::scenery {

void drawRoom(Painter& p, const std::vector<std::string>& menu);
// One sliding panel of the entrance; `left` is side A.
void drawDoor(Painter& p, double w, double h, bool left);
// The counter in front of the grandmother, drawn over her.
void drawCounter(Painter& p, double w, double h);
void drawTable(Painter& p, double w, double h);
void drawLowTable(Painter& p, double w, double h);
void drawStool(Painter& p, double w, double h);
void drawCushion(Painter& p, double w, double h);
// A raised display stand that adds two dish slots to the counter.
void drawStand(Painter& p, double w, double h, int number);

// Decorations and equipment, drawn standing upright in their boxes.
void drawManekiNeko(Painter& p, double w, double h);
void drawPlant(Painter& p, double w, double h);
void drawMenuBoard(Painter& p, double w, double h);
void drawOldStove(Painter& p, double w, double h);
void drawNewStove(Painter& p, double w, double h);
void drawFridge(Painter& p, double w, double h);
void drawTelevision(Painter& p, double w, double h);
void drawFan(Painter& p, double w, double h);
void drawLantern(Painter& p, double w, double h);
void drawRadio(Painter& p, double w, double h);

}  // namespace artgen::scenery
