#include <algorithm>
#include <cmath>

#include "Chirp.h"
#include "Effects.h"
#include "Envelope.h"
#include "Filter.h"
#include "Mixing.h"
#include "Modal.h"
#include "Noise.h"

namespace soundgen {
namespace {

// A wooden "pok": a small block struck softly, with a round blip inside it that drops in pitch.
Samples Pok(double hz, float velocity, double blipFrom, double blipDecay) {
  Samples out = Modal::WoodBlock().Play({.hz = hz, .velocity = velocity, .seed = 11});
  MixInto(out, Chirp(blipFrom, hz * 0.75, 0.02, blipDecay), 0, 0.45f);
  return out;
}

}  // namespace

Samples ButtonOk() { return Pok(1050.0, 0.9f, 1500.0, 0.07); }

// Lower, rounder and falling: a step back rather than a step forward.
Samples ButtonCancel() { return Pok(640.0, 0.7f, 760.0, 0.1); }

// A bubble bursting: the pitch jumps upwards as it goes.
Samples BubblePop() { return Chirp(320.0, 1250.0, 0.045, 0.07); }

// A fingertip on a wooden counter: tiny and light.
Samples BusyTap() {
  Samples out = Modal::WoodBlock().Play({.hz = 1600.0, .velocity = 0.55f, .seed = 21});
  MixInto(out, Modal::WoodBlock().Play({.hz = 2300.0, .velocity = 0.3f, .seed = 22}), 0, 0.5f);
  return out;
}

// Paper sliding against paper (a band of noise sweeping upwards), small crinkles on the way,
// and the soft flap of the page landing.
Samples PageTurn(PageKind kind) {
  struct Paper {
    double seconds;  // until the page has settled
    double fromHz;   // the band of the sliding sound sweeps up from here
    double toHz;     // to here, by the time the page lands
    double crinkle;
    double flapAt;  // when the page lands
    double flap;    // how heavily it lands
    uint64_t seed;
  };
  // The collection book has heavier pages than the help sheets.
  const Paper book{.seconds = 0.36,
                   .fromHz = 700.0,
                   .toHz = 3200.0,
                   .crinkle = 0.5,
                   .flapAt = 0.25,
                   .flap = 3.0,
                   .seed = 31};
  const Paper help{.seconds = 0.24,
                   .fromHz = 1300.0,
                   .toHz = 5200.0,
                   .crinkle = 0.8,
                   .flapAt = 0.16,
                   .flap = 1.35,
                   .seed = 37};
  const Paper& paper = kind == PageKind::Book ? book : help;
  Samples out(SampleCount(paper.seconds + 0.08));
  Noise noise(paper.seed);
  Biquad sweep(Biquad::Type::BandPass, paper.fromHz, 0.9);
  Biquad crinkleTone(Biquad::Type::HighPass, 2500.0);
  Biquad flapTone(Biquad::Type::LowPass, 380.0);
  const Envelope swish({{0.0, 0.0},
                        {0.05, 0.5},
                        {paper.flapAt - 0.04, 1.0},
                        {paper.flapAt, 0.2},
                        {paper.seconds, 0.0}});
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsOf(i);
    const double progress = std::min(1.0, t / paper.flapAt);
    sweep.Tune(paper.fromHz * std::pow(paper.toHz / paper.fromHz, progress), 0.9);
    const double level = swish.At(t);
    double x = level * sweep.Process(noise.Next());
    // Crinkles: rare small ticks, most likely and loudest while the page moves fastest.
    const double tick = noise.Unit() < 0.004 * level ? level * noise.Next() : 0.0;
    x += paper.crinkle * crinkleTone.Process(static_cast<float>(tick));
    const double landing = paper.flap * Percussive(t - paper.flapAt, 0.004, 0.05);
    x += landing * flapTone.Process(noise.Next());
    out[i] = static_cast<float>(x);
  }
  return out;
}

}  // namespace soundgen
