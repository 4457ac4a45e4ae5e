#pragma once

#include "Painter.h"

// Shared shapes of the interface: wooden frames, paper panels, pill buttons and ribbons, so
// that every window, bar and button reads as one family.
namespace artgen::ui {

// A wooden frame with a cream paper inside; `border` is the wood's width.
void woodPanel(Painter& p, double x, double y, double w, double h, double r, double border);
// A flat paper plate with a soft outline (fields, rows, balloons).
void paperPlate(Painter& p, double x, double y, double w, double h, double r,
                const Rgb& c = pal::paper);
// A raised pill button. `pressed` sinks it, `disabled` greys it.
void pill(Painter& p, double x, double y, double w, double h, const Rgb& c, bool pressed,
          bool disabled);
// A cloth ribbon for titles, with folded tails.
void ribbon(Painter& p, double x, double y, double w, double h, const Rgb& c);
// Title text with a cream rim, centred.
void title(Painter& p, const std::string& s, double x, double y, double size,
           const Rgb& c = pal::ink);
// A speech balloon body with its tail pointing down at tailX.
void balloon(Painter& p, double x, double y, double w, double h, double tailX, const Rgb& c);
// A gold coin seen at an angle: squash 1 is face on, 0 edge on.
void coin(Painter& p, double cx, double cy, double r, double squash);

}  // namespace artgen::ui
