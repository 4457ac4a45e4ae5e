#pragma once

#include <vector>

namespace soundgen {

// A value over time drawn as straight segments between breakpoints: amplitude shapes, pitch
// contours, filter sweeps. Before the first point it holds the first level, after the last the
// last.
class Envelope {
 public:
  struct Point {
    double seconds;
    double level;
  };

  explicit Envelope(std::vector<Point> points);

  double At(double seconds) const;

 private:
  std::vector<Point> points_;
};

// A smooth 0..1 rise over length seconds (a half cosine), so that an onset has no corner.
double Rise(double seconds, double length);

// A struck or plucked sound: a short rise over attack seconds, then an exponential fall that
// loses 60 dB every decay seconds.
double Percussive(double seconds, double attack, double decay);

// A held note: rises over attack, holds until held seconds, then fades out over release.
double Held(double seconds, double held, double attack, double release);

}  // namespace soundgen
