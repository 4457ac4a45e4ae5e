#include <map>
#include <memory>
#include <string>

#include "ElectricPiano.h"
#include "Modal.h"
#include "Music.h"
#include "Percussion.h"
#include "Pluck.h"
#include "SoftBass.h"

namespace soundgen {
namespace {

// 84 beats a minute makes a bar exactly 126000 samples.
constexpr double kBpm = 84.0;
constexpr int kBeatsPerBar = 4;

// The tune: a question and its answer (A), a higher, singing middle (B), and A again with new
// turns, leading back into the start.
constexpr const char* kTuneA =
    "e5:1 g5:1 a5:1.5 g5:.5 | e5:1 d5:.5 c5:.5 d5:2 | c5:1 a4:.5 c5:.5 d5:1 e5:1 | d5:3 r:1 |"
    "e5:1 g5:1 a5:1 c6:1 | d6:1.5 c6:.5 a5:1 g5:1 | a5:1 g5:.5 e5:.5 d5:1 e5:.5 d5:.5 |"
    "c5:3 r:1 |";
constexpr const char* kTuneB =
    "a5:1.5 c6:.5 d6:1 c6:1 | d6:1 e6:1 d6:2 | b5:1 g5:.5 e5:.5 g5:1 b5:1 | a5:3 r:1 |"
    "a5:1.5 c6:.5 d6:1 e6:1 | g6:1.5 e6:.5 d6:1 c6:1 | b5:1 g5:1 a5:1 c6:1 | d6:2 r:1 g5:1 |";
constexpr const char* kTuneA2 =
    "e5:1 g5:.5 a5:.5 c6:1.5 a5:.5 | g5:1 e5:.5 d5:.5 e5:2 | c5:1 a4:.5 c5:.5 d5:1 g5:1 |"
    "e5:.5 d5:.5 d5:2 r:1 | e5:1 g5:1 a5:1 c6:1 | e6:1.5 d6:.5 c6:1 a5:1 |"
    "c6:1 a5:.5 g5:.5 e5:1 d5:1 | c5:2 r:1 g4:1 |";

// A music box answering the tune in the last section.
constexpr const char* kCounterA2 =
    "g6:2 e6:2 | a6:2 e6:2 | a6:2 f6:2 | g6:2 d6:2 | g6:2 e6:2 | a6:2 c7:2 | a6:1 c7:1 b6:2 |"
    "c7:2 r:2 |";

// The harmony, two beats per chord.
constexpr const char* kChartA = "C C | Am Am | F F | G G | C C | Am Am | F G | C C |";
constexpr const char* kChartB = "F F | G G | Em Em | Am Am | F F | G G | Em Am | Dm G |";
constexpr const char* kChartA2 = "C C | Am Am | F F | G G | C C | Am Am | F G | C G7 |";

struct Chord {
  const char* name;
  const char* voicing;  // the piano's notes
  const char* root;
  const char* fifth;  // below the root, for the bass's pick-up
};
constexpr Chord kChords[] = {
    {"C", "c4+e4+g4+d5", "c3", "g2"},  {"Am", "c4+e4+g4+a4", "a2", "e2"},
    {"F", "c4+f4+a4+e5", "f2", "c2"},  {"G", "b3+d4+g4+a4", "g2", "d2"},
    {"Em", "b3+e4+g4+d5", "e2", "b1"}, {"Dm", "a3+d4+f4+c5", "d2", "a1"},
    {"G7", "b3+d4+f4+g4", "g2", "d2"},
};

// Each chord written out for one part, from its name.
template <typename Write>
std::map<std::string, std::string> Parts(Write write) {
  std::map<std::string, std::string> parts;
  for (const Chord& chord : kChords) parts[chord.name] = write(chord);
  return parts;
}

std::string Rests(int bars) { return Repeat("r:4 |", bars); }

}  // namespace

Score MainTheme() {
  const std::string chart = std::string(kChartA) + kChartB + kChartA2;
  const int bars = 24;

  // Piano: the chord held for its two beats, quieter in the middle where the marimba plays.
  const auto held = Parts([](const Chord& c) { return std::string(c.voicing) + ":2"; });
  const auto heldSoft = Parts([](const Chord& c) { return std::string(c.voicing) + ":2_"; });
  const std::string piano =
      Substitute(kChartA, held) + Substitute(kChartB, heldSoft) + Substitute(kChartA2, held);
  // Marimba: the chord broken into eighths, an octave up, in the middle section only.
  const auto broken = Parts([](const Chord& c) {
    std::string notes[4];
    std::string voicing = c.voicing;
    for (std::string& note : notes) {
      const auto plus = voicing.find('+');
      note = voicing.substr(0, plus);
      voicing = plus == std::string::npos ? "" : voicing.substr(plus + 1);
    }
    return notes[0] + ":.5 " + notes[2] + " " + notes[1] + " " + notes[3];
  });
  const std::string marimba = Rests(8) + Substitute(kChartB, broken) + Rests(8);
  // Bass: the root on the beat, a short step to the fifth below before the next chord.
  const auto walk =
      Parts([](const Chord& c) { return std::string(c.root) + ":1.5 " + c.fifth + ":.5_"; });

  return Score{
      .bpm = kBpm,
      .beatsPerBar = kBeatsPerBar,
      .bars = bars,
      .tracks = {
          {.instrument = std::make_shared<Pluck>(Pluck::Koto()),
           .notes = ParseMelody(std::string(kTuneA) + kTuneB + kTuneA2, kBeatsPerBar),
           .gain = 1.2f,
           .pan = 0.1f,
           .reverb = 0.35f},
          {.instrument = std::make_shared<ElectricPiano>(),
           .notes = ParseMelody(piano, kBeatsPerBar),
           .gain = 0.12f,
           .pan = -0.25f,
           .reverb = 0.3f},
          {.instrument = std::make_shared<Modal>(Modal::Marimba()),
           .notes = Transposed(ParseMelody(marimba, kBeatsPerBar), 12),
           .gain = 0.15f,
           .pan = 0.35f,
           .reverb = 0.25f},
          {.instrument = std::make_shared<Modal>(Modal::MusicBox()),
           .notes = ParseMelody(Rests(16) + kCounterA2, kBeatsPerBar),
           .gain = 0.18f,
           .pan = 0.4f,
           .reverb = 0.4f},
          {.instrument = std::make_shared<SoftBass>(),
           .notes = ParseMelody(Substitute(chart, walk), kBeatsPerBar),
           .gain = 0.2f,
           .reverb = 0.05f},
          {.instrument = std::make_shared<Percussion>(Percussion::Kind::Kick),
           .notes = ParseGrid(Repeat("x.......o....... |", bars), 0.25, 16, 43),
           .gain = 0.45f,
           .reverb = 0.0f},
          {.instrument = std::make_shared<Percussion>(Percussion::Kind::Shaker),
           .notes = ParseGrid(Repeat("..o...x...o...x. |", bars), 0.25, 16, 111),
           .gain = 0.5f,
           .pan = 0.35f,
           .reverb = 0.15f},
          // A woodblock ticking in the last section, like the clock on the diner's wall.
          {.instrument = std::make_shared<Modal>(Modal::WoodBlock()),
           .notes = ParseGrid(Repeat("................ |", 16) + Repeat("........o...x... |", 8),
                              0.25, 16, 81),
           .gain = 0.37f,
           .pan = -0.4f,
           .reverb = 0.2f},
      }};
}

}  // namespace soundgen
