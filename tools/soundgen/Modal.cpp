/*
 * Renders a struck note by summing decaying pairs of sines, one pair per mode, and adding a short
 * filtered noise burst for the stroke. The presets differ just in the settings they fill in. Play
 * sizes its buffer for the slowest mode, mixes modes and click into it, and scales by velocity
 * last.
 */
#include "Modal.h"

#include <algorithm>
#include <cmath>

#include "Envelope.h"
#include "Filter.h"
#include "Noise.h"
#include "Resonance.h"

namespace soundgen {

Modal::Modal(Settings settings) : settings_(std::move(settings)) {}

Modal Modal::Marimba() {
  return Modal({.modes = {{1.0, 1.0, 1.6}, {3.93, 0.28, 0.45}, {9.2, 0.08, 0.12}},
                .attack = 0.002,
                .click = 0.05,
                .referenceHz = 330.0});
}

Modal Modal::MusicBox() {
  return Modal({.modes = {{1.0, 1.0, 2.6}, {2.0, 0.18, 1.2}, {5.4, 0.25, 0.35}, {8.9, 0.1, 0.18}},
                .attack = 0.001,
                .click = 0.02,
                .referenceHz = 880.0});
}

Modal Modal::SmallBell() {
  return Modal({.modes = {{1.0, 1.0, 1.8},
                          {2.32, 0.55, 1.2},
                          {4.25, 0.35, 0.7},
                          {6.63, 0.22, 0.45},
                          {9.38, 0.1, 0.3}},
                .attack = 0.0008,
                .beatingCents = 7.0,
                .click = 0.04,
                .referenceHz = 1800.0});
}

Modal Modal::WoodBlock() {
  return Modal({.modes = {{1.0, 1.0, 0.09}, {2.57, 0.35, 0.05}, {4.9, 0.12, 0.03}},
                .attack = 0.0006,
                .click = 0.12,
                .referenceHz = 800.0});
}

Modal Modal::Coin() {
  // The second mode has the larger gain, but Play weakens it on soft strokes: at velocity 0.5 it
  // is scaled by 0.7 and merely equals the first.
  return Modal({.modes = {{1.0, 0.7, 0.9},
                          {1.47, 1.0, 0.8},
                          {2.09, 0.6, 0.6},
                          {2.56, 0.35, 0.5},
                          {3.42, 0.2, 0.35}},
                .attack = 0.0005,
                .beatingCents = 11.0,
                .click = 0.1,
                .referenceHz = 2500.0});
}

Samples Modal::Play(const NoteEvent& note) const {
  // The square root tempers the change: two octaves above the reference, decays halve rather than
  // quarter.
  const double pitchScale = std::pow(settings_.referenceHz / note.hz, 0.5);
  double longest = 0.0;
  for (const Mode& mode : settings_.modes) longest = std::max(longest, mode.decay * pitchScale);
  Samples out(SampleCount(settings_.attack + longest), 0.0f);

  // A soft stroke mostly sounds the fundamental; a hard one wakes the upper modes.
  const double brightness = 0.4 + 0.6 * note.velocity;
  // Half the cents go each way, hence 2400 and not 1200. With no beating the split is 1 and the
  // two partials coincide.
  const double split = std::pow(2.0, settings_.beatingCents / 2400.0);
  for (std::size_t m = 0; m < settings_.modes.size(); ++m) {
    const Mode& mode = settings_.modes[m];
    const double hz = note.hz * mode.ratio;
    // A mode too close to half the sample rate would alias, so it is dropped.
    if (hz * split > 0.45 * kSampleRate) continue;
    // The exponent is the mode's place in the list, so modes must be listed from low to high. At
    // velocity 0.5, brightness is 0.7 and the third mode keeps 0.49 of its gain.
    const double gain = mode.gain * std::pow(brightness, static_cast<double>(m));
    const double decay = mode.decay * pitchScale;
    Partial upper(hz * split);
    Partial lower(hz / split);
    Fall fall(decay);
    const std::size_t length = std::min(out.size(), SampleCount(settings_.attack + decay));
    for (std::size_t i = 0; i < length; ++i) {
      const double env = Rise(SecondsOf(i), settings_.attack) * fall.Next();
      out[i] += static_cast<float>(gain * env * 0.5 * (upper.Next() + lower.Next()));
    }
  }

  if (settings_.click > 0.0) {
    Noise noise(note.seed);
    Biquad tone(Biquad::Type::BandPass, std::min(note.hz * 3.0, 9000.0), 0.9);
    const std::size_t length = std::min(out.size(), SampleCount(0.012));
    for (std::size_t i = 0; i < length; ++i) {
      const double env = Percussive(SecondsOf(i), 0.0004, 0.01);
      out[i] +=
          static_cast<float>(settings_.click * note.velocity * env * tone.Process(noise.Next()));
    }
  }

  // The click already carries velocity once, so it ends up following the square: half the velocity
  // gives a quarter of the click.
  for (float& x : out) x *= note.velocity;
  return out;
}

}  // namespace soundgen
