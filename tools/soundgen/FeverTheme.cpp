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

// 140 beats a minute makes a bar exactly 75600 samples.
constexpr double kBpm = 140.0;
constexpr int kBeatsPerBar = 4;

// A festival hook on the pentatonic scale (A), the same hook reaching higher at its end (A2), a
// syncopated call and answer (B, then B2 with a climbing answer), and the hook to close.
constexpr const char* kHook =
    "e5:.5 g5 a5 g5 c6:1 a5 | g5:.5 a5 g5 e5 d5:2 | e5:.5 g5 a5 c6 d6:1 c6:.5 a5 |"
    "c6:1.5 a5:.5 g5:2 | e5:.5 g5 a5 g5 c6:1 d6 | e6:.5 d6 c6 a5 g5:2 |";
constexpr const char* kHookEnd = "a5:.5 c6 a5 g5 e5 g5 d5:1 | c5:2 r:1 g5:.5 a5 |";
constexpr const char* kHookHighEnd = "a5:.5 c6 d6 e6 g6:1 e6:.5 d6 | c6:3 r:1 |";
constexpr const char* kHookLastEnd = "a5:.5 c6 a5 g5 e5 g5 d5:1 | c5:1 e5:.5 g5 c6:1 r:1 |";
constexpr const char* kCall =
    "a5:1 c6:.5 a5:1 g5:.5 a5:1 | g5:1 b5:.5 g5:1 d5:.5 g5:1 |"
    "e5:.5 g5 b5 d6 e6:1 d6:.5 b5 | a5:2 r:1 e5:.5 g5 |"
    "a5:1 c6:.5 a5:1 g5:.5 a5:1 | b5:1 d6:.5 b5:1 a5:.5 g5:1 |";
constexpr const char* kCallEnd = "c6:.5 b5 a5 g5 e5 g5 a5:1 | d6:2 r:1 d5:.5 e5 |";
constexpr const char* kCallClimb = "c6:.5 d6 e6 g6 a6:1 g6:.5 e6 | d6:1 e6:.5 d6 b5:1 g5 |";

constexpr const char* kChartA = "C C | G G | Am Am | F F | C C | G G | F G | C C |";
constexpr const char* kChartB = "F F | G G | Em Em | Am Am | F F | G G | Am Am | G G |";
constexpr const char* kChartLast = "C C | G G | Am Am | F F | C C | G G | F G | C G |";

struct Chord {
  const char* name;
  const char* voicing;
  const char* root;
  const char* octave;  // the root an octave up
};
constexpr Chord kChords[] = {
    {"C", "e4+g4+c5", "c3", "c4"}, {"G", "d4+g4+b4", "g2", "g3"},  {"Am", "e4+a4+c5", "a2", "a3"},
    {"F", "f4+a4+c5", "f2", "f3"}, {"Em", "e4+g4+b4", "e2", "e3"},
};

template <typename Write>
std::map<std::string, std::string> Parts(Write write) {
  std::map<std::string, std::string> parts;
  for (const Chord& chord : kChords) parts[chord.name] = write(chord);
  return parts;
}

std::string Rests(int bars) { return Repeat("r:4 |", bars); }

}  // namespace

Score FeverTheme() {
  const std::string hook = kHook;
  const std::string call = kCall;
  const std::string a = hook + kHookEnd;
  const std::string a2 = hook + kHookHighEnd;
  const std::string b = call + kCallEnd;
  const std::string b2 = call + kCallClimb;
  const std::string a3 = hook + kHookLastEnd;
  const std::string chart = std::string(kChartA) + kChartA + kChartB + kChartB + kChartLast;
  const int bars = 40;

  // Piano: short chords on the off-beats, the lift of the groove.
  const auto stabs = Parts([](const Chord& c) {
    const std::string chord = std::string(c.voicing) + ":.5";
    return "r:.5 " + chord + " r:.5 " + chord;
  });
  // Bass: driving eighths, jumping to the octave.
  const auto drive = Parts([](const Chord& c) {
    const std::string root = c.root;
    return root + ":.5 " + root + "_ " + c.octave + " " + root;
  });
  // The kick on every beat, with a fill at the end of each eight bars.
  const std::string kick = Repeat(Repeat("X...x...X...x... |", 7) + "X...x...X.x.XxXx |", 5);
  // Woodblocks on the syncopations of the middle sections.
  const std::string blocks = Repeat("................ |", 16) + Repeat("x..x..x...x.x... |", 16) +
                             Repeat("................ |", 8);

  return Score{
      .bpm = kBpm,
      .beatsPerBar = kBeatsPerBar,
      .bars = bars,
      .tracks =
          {
              {.instrument = std::make_shared<Pluck>(Pluck::Koto()),
               .notes = ParseMelody(a + a2 + b + b2 + a3, kBeatsPerBar),
               .gain = 1.07f,
               .pan = 0.15f,
               .reverb = 0.3f},
              // The marimba doubles the tune an octave down once each part comes round again.
              {.instrument = std::make_shared<Modal>(Modal::Marimba()),
               .notes =
                   Transposed(ParseMelody(Rests(8) + a2 + Rests(8) + b2 + a3, kBeatsPerBar), -12),
               .gain = 0.2f,
               .pan = -0.3f,
               .reverb = 0.2f},
              {.instrument = std::make_shared<ElectricPiano>(),
               .notes = ParseMelody(Substitute(chart, stabs), kBeatsPerBar),
               .gain = 0.09f,
               .pan = -0.2f,
               .reverb = 0.25f},
              {.instrument = std::make_shared<SoftBass>(),
               .notes = ParseMelody(Substitute(chart, drive), kBeatsPerBar),
               .gain = 0.14f,
               .reverb = 0.03f},
              {.instrument = std::make_shared<Percussion>(Percussion::Kind::Kick),
               .notes = ParseGrid(kick, 0.25, 16, 43),
               .gain = 0.33f,
               .reverb = 0.0f},
              {.instrument = std::make_shared<Percussion>(Percussion::Kind::Clap),
               .notes = ParseGrid(Repeat("....X.......X... |", bars), 0.25, 16, 86),
               .gain = 1.0f,
               .pan = 0.1f,
               .reverb = 0.25f},
              {.instrument = std::make_shared<Percussion>(Percussion::Kind::Shaker),
               .notes = ParseGrid(Repeat("xoXoxoXoxoXoxoXo |", bars), 0.25, 16, 111),
               .gain = 0.28f,
               .pan = 0.4f,
               .reverb = 0.1f},
              {.instrument = std::make_shared<Modal>(Modal::WoodBlock()),
               .notes = ParseGrid(blocks, 0.25, 16, 79),
               .gain = 0.27f,
               .pan = -0.45f,
               .reverb = 0.15f},
          },
      // A drier room than the main theme's: fast notes would blur in a long one.
      .roomFeedback = 0.72};
}

}  // namespace soundgen
