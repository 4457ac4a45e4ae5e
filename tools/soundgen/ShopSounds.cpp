#include <array>
#include <cmath>
#include <initializer_list>

#include "Chirp.h"
#include "Effects.h"
#include "Envelope.h"
#include "Filter.h"
#include "Mixing.h"
#include "Modal.h"
#include "Noise.h"
#include "Percussion.h"

namespace soundgen {
namespace {

struct Strike {
  double seconds;
  double hz;
  float velocity;
};

// Strikes of one struck instrument at given times, mixed together.
Samples Strikes(const Modal& instrument, std::initializer_list<Strike> strikes, uint64_t seed) {
  Samples out;
  for (const Strike& strike : strikes) {
    const Samples sound =
        instrument.Play({.hz = strike.hz, .velocity = strike.velocity, .seed = seed++});
    MixInto(out, sound, SampleCount(strike.seconds));
  }
  return out;
}

constexpr double kDoorBellHz = 2350.0;

}  // namespace

// An old wooden sliding door with glass panes: wheels rumbling on the rail, the panes rattling in
// the frame, the bump at the end, and the little bell hung on it.
Samples SlidingDoor(DoorMove move) {
  const bool opening = move == DoorMove::Open;
  const double slide = opening ? 0.62 : 0.55;
  Noise noise(opening ? 41 : 43);
  // How fast the door runs along its rail: opening is a tug and an easing glide, closing a push
  // that keeps its speed until the door meets the frame.
  const Envelope speed =
      opening ? Envelope({{0.0, 0.0}, {0.07, 1.0}, {0.35, 0.75}, {slide, 0.1}})
              : Envelope({{0.0, 0.0}, {0.06, 0.7}, {slide - 0.04, 1.0}, {slide, 0.0}});

  Samples out(SampleCount(slide + 0.05));
  Biquad rail(Biquad::Type::BandPass, 170.0, 1.1);
  Biquad grit(Biquad::Type::BandPass, 1100.0, 1.6);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double level = speed.At(SecondsOf(i));
    const double wheels = 0.9 * rail.Process(noise.Next());
    const double sand = 0.12 * grit.Process(noise.Next());
    out[i] = static_cast<float>(level * (wheels + sand));
  }

  // The panes knock faster the faster the door moves.
  const Modal pane = Modal::WoodBlock();
  const Modal glass = Modal::Coin();
  uint64_t seed = opening ? 400 : 600;
  for (double t = 0.012; t < slide - 0.02;) {
    const double level = speed.At(t);
    const auto velocity = static_cast<float>(0.15 + 0.3 * level * noise.Unit());
    MixInto(out, pane.Play({.hz = noise.Range(360.0, 520.0), .velocity = velocity, .seed = seed++}),
            SampleCount(t), 0.6f);
    MixInto(out,
            glass.Play(
                {.hz = noise.Range(3000.0, 3800.0), .velocity = 0.5f * velocity, .seed = seed++}),
            SampleCount(t), 0.05f);
    t += 0.02 + 0.035 * (1.0 - level) + noise.Range(0.0, 0.012);
  }

  // Closing knocks the frame; opening only bumps softly against the stop.
  const float bump = opening ? 0.55f : 1.0f;
  MixInto(out, pane.Play({.hz = opening ? 300.0 : 240.0, .velocity = bump, .seed = 47}),
          SampleCount(slide), 0.9f);
  MixInto(out, Percussion(Percussion::Kind::Kick).Play({.hz = 75.0, .velocity = bump}),
          SampleCount(slide), 0.5f);

  // The bell swings a few times as the door sets off, and only shivers when it shuts.
  const Samples bell =
      opening
          ? Strikes(
                Modal::SmallBell(),
                {{0.03, kDoorBellHz, 0.8f}, {0.16, kDoorBellHz, 0.55f}, {0.3, kDoorBellHz, 0.3f}},
                51)
          : Strikes(Modal::SmallBell(),
                    {{slide + 0.005, kDoorBellHz, 0.4f}, {slide + 0.12, kDoorBellHz, 0.2f}}, 55);
  MixInto(out, bell, 0, 0.35f);
  return out;
}

// A little hand bell: "chirin", the clapper catching the rim two or three times.
Samples OrderBell() {
  return Strikes(Modal::SmallBell(),
                 {{0.0, 1760.0, 0.9f}, {0.08, 1760.0, 0.6f}, {0.17, 1760.0, 0.3f}}, 61);
}

// A clear, confirming "ding", with a grace note a fourth below leading into it.
Samples OrderDing() {
  Samples out = Strikes(Modal::MusicBox(), {{0.0, 1318.5, 0.5f}, {0.06, 1760.0, 1.0f}}, 71);
  MixInto(out, Strikes(Modal::SmallBell(), {{0.06, 1760.0, 0.5f}}, 75), 0, 0.3f);
  return out;
}

// Hands in the washing-up tub: splashes of noise, a spray of bubbles and a few drips.
Samples Wash() {
  const double seconds = 1.2;
  Noise noise(81);
  Samples out(SampleCount(seconds));
  constexpr std::array<double, 3> splashes = {0.0, 0.3, 0.62};
  Biquad water(Biquad::Type::BandPass, 1200.0, 0.8);
  OnePole wander(6.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsOf(i);
    double level = 0.0;
    for (double at : splashes) level += Percussive(t - at, 0.03, 0.32);
    // The centre of the splash band wanders, so the water never sounds like steady hiss.
    water.Tune(1300.0 * std::pow(2.0, 1.5 * wander.Process(noise.Next() * 8.0f)), 0.8);
    out[i] = static_cast<float>(0.6 * level * water.Process(noise.Next()));
  }
  // Bubbles: short sines whose pitch rises as they reach the surface.
  for (int b = 0; b < 44; ++b) {
    const double at = splashes[b % splashes.size()] + noise.Range(0.0, 0.4);
    const double hz = noise.Range(500.0, 1700.0);
    const double life = noise.Range(0.015, 0.05);
    const Samples bubble = Chirp(hz, 2.2 * hz, life, 1.5 * life);
    MixInto(out, bubble, SampleCount(at), static_cast<float>(noise.Range(0.08, 0.25)));
  }
  // Drips falling back into the tub: the quick upward "plip" of a drop.
  MixInto(out, Chirp(1300.0, 2600.0, 0.015, 0.04), SampleCount(0.5), 0.2f);
  MixInto(out, Chirp(1500.0, 3000.0, 0.012, 0.035), SampleCount(0.95), 0.15f);
  return out;
}

// Two bright metallic rings, the second higher: money landing in the hand.
Samples Coin() { return Strikes(Modal::Coin(), {{0.0, 2900.0, 0.85f}, {0.075, 3900.0, 1.0f}}, 91); }

// The old cash register: the key, the drawer sliding out with its bell, coins settling.
Samples Register() {
  Noise noise(101);
  Samples out = Strikes(Modal::WoodBlock(), {{0.0, 900.0, 0.8f}, {0.05, 1200.0, 0.6f}}, 103);
  Samples drawer(SampleCount(0.18));
  Biquad rumble(Biquad::Type::LowPass, 700.0);
  for (std::size_t i = 0; i < drawer.size(); ++i) {
    const double env = Held(SecondsOf(i), 0.12, 0.02, 0.05);
    drawer[i] = static_cast<float>(0.5 * env * rumble.Process(noise.Next()));
  }
  MixInto(out, drawer, SampleCount(0.08));
  MixInto(out, Strikes(Modal::SmallBell(), {{0.12, 2637.0, 1.0f}, {0.12, 3136.0, 0.8f}}, 107), 0,
          0.6f);
  Samples coins;
  for (int c = 0; c < 7; ++c) {
    const Strike strike{noise.Range(0.25, 0.6), noise.Range(3000.0, 5000.0),
                        static_cast<float>(noise.Range(0.3, 0.6))};
    MixInto(coins, Strikes(Modal::Coin(), {strike}, 111 + c), 0);
  }
  MixInto(out, coins, 0, 0.3f);
  return out;
}

}  // namespace soundgen
