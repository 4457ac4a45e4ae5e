/*
 * Turns a time in seconds into a level, either along straight segments or along fixed attack and
 * decay curves. Percussive and Held both take their onset from Rise. Envelope checks its points
 * once, on construction, so At can rely on a non-empty, ordered list.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Audio.h"

namespace soundgen {
namespace {

// ln(1000): an exponential that falls by this much in decay seconds has lost 60 dB.
constexpr double kFall60 = 6.907755278982137;

}  // namespace

double Rise(double seconds, double length) {
  // Testing the length first lets a zero length give full level even at time 0, and keeps the
  // division below from dividing by zero.
  if (length <= 0.0 || seconds >= length) return 1.0;
  if (seconds <= 0.0) return 0.0;
  return 0.5 - 0.5 * std::cos(kPi * seconds / length);
}

Envelope::Envelope(std::vector<Point> points) : points_(std::move(points)) {
  if (points_.empty()) throw std::invalid_argument("an envelope needs at least one point");
  // Equal times pass this check, so two points at one time make a step.
  if (!std::is_sorted(points_.begin(), points_.end(),
                      [](const Point& a, const Point& b) { return a.seconds < b.seconds; })) {
    throw std::invalid_argument("envelope points must be in time order");
  }
}

double Envelope::At(double seconds) const {
  if (seconds <= points_.front().seconds) return points_.front().level;
  if (seconds >= points_.back().seconds) return points_.back().level;
  // Finds the first point strictly later than seconds. The early returns above ensure that it
  // exists and has a predecessor. Between (0 s, 0) and (2 s, 1), a time of 0.5 s gives 0.25.
  const auto next = std::upper_bound(points_.begin(), points_.end(), seconds,
                                     [](double s, const Point& p) { return s < p.seconds; });
  const Point& b = *next;
  const Point& a = *(next - 1);
  const double span = b.seconds - a.seconds;
  if (span <= 0.0) return b.level;
  return a.level + (b.level - a.level) * (seconds - a.seconds) / span;
}

double Percussive(double seconds, double attack, double decay) {
  if (seconds < 0.0) return 0.0;
  if (seconds < attack) return Rise(seconds, attack);
  // With a decay of 0.5 s, the level 0.5 s after the attack is exp(-6.908), about 0.001.
  return std::exp(-kFall60 * (seconds - attack) / decay);
}

double Held(double seconds, double held, double attack, double release) {
  if (seconds < 0.0) return 0.0;
  const double rise = Rise(seconds, attack);
  if (seconds <= held) return rise;
  // Keeping the rise as a factor avoids a jump when the note is released before its attack has
  // finished.
  return rise * (1.0 - Rise(seconds - held, release));
}

}  // namespace soundgen
