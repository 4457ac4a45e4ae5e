#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "Filter.h"
#include "Mixing.h"
#include "Noise.h"
#include "Reverb.h"
#include "Score.h"

namespace soundgen {
namespace {

// A steady tone of exactly the note's length: easy to follow round the loop.
class Tone : public Instrument {
 public:
  Samples Play(const NoteEvent& note) const override {
    return Samples(SampleCount(note.seconds), 0.5f);
  }
};

Score OneNote(double beat, double beats) {
  return Score{.bpm = 84.0,
               .beatsPerBar = 4,
               .bars = 2,
               .tracks = {{.instrument = std::make_shared<Tone>(),
                           .notes = {{beat, beats, 60, 1.0f}},
                           .reverb = 0.0f}},
               .roomWet = 0.0f};
}

double Sum(const Samples& samples) {
  double sum = 0.0;
  for (float x : samples) sum += x;
  return sum;
}

TEST(Loop, LastsExactlyItsBars) {
  const Stereo loop = RenderLoop(OneNote(0.0, 1.0));
  EXPECT_EQ(BarSamples(OneNote(0.0, 1.0)), 126000u);
  EXPECT_EQ(loop.left.size(), 2 * 126000u);
  EXPECT_EQ(loop.right.size(), loop.left.size());

  Score odd = OneNote(0.0, 1.0);
  odd.bpm = 83.0;
  EXPECT_THROW(BarSamples(odd), std::invalid_argument);
}

TEST(Loop, NotesRingingPastTheEndAreHeardAtTheStart) {
  // Two beats from the last beat: one beat before the end, one after it.
  const Stereo loop = RenderLoop(OneNote(7.0, 2.0));
  const std::size_t beat = 31500;
  EXPECT_GT(loop.left.front(), 0.0f);
  EXPECT_GT(loop.left[beat - 1], 0.0f);
  EXPECT_EQ(loop.left[beat], 0.0f);
  EXPECT_GT(loop.left.back(), 0.0f);
  // Nothing is lost: the loop holds the whole note.
  const double whole = 0.5 * 2 * beat * Pan(0.0f).left;
  EXPECT_NEAR(Sum(loop.left), whole, 1e-3 * whole);
}

TEST(Loop, RejectsNotesOutsideTheLoop) {
  EXPECT_THROW(RenderLoop(OneNote(8.0, 1.0)), std::invalid_argument);
  EXPECT_THROW(RenderLoop(OneNote(-1.0, 1.0)), std::invalid_argument);
}

Samples NoiseLoop(std::size_t length) {
  Noise noise(5);
  Samples loop(length);
  for (float& x : loop) x = noise.Next();
  return loop;
}

TEST(Loop, FilteringALoopMatchesFilteringItPlayedOnRepeat) {
  const Samples loop = NoiseLoop(4000);
  Samples circular = loop;
  Biquad filter(Biquad::Type::LowPass, 300.0, 2.0);
  FilterLoop(circular, filter);

  Samples repeated;
  for (int pass = 0; pass < 3; ++pass) repeated.insert(repeated.end(), loop.begin(), loop.end());
  Biquad fresh(Biquad::Type::LowPass, 300.0, 2.0);
  for (float& x : repeated) x = fresh.Process(x);
  for (std::size_t i = 0; i < loop.size(); ++i) {
    ASSERT_NEAR(circular[i], repeated[2 * loop.size() + i], 1e-4) << "at " << i;
  }
}

TEST(Loop, TheRoomsEchoesOfTheEndReachTheStart) {
  // A click near the end of a loop of silence: its echoes must be heard in the first samples.
  Samples send(20000, 0.0f);
  send[19990] = 1.0f;
  Stereo out{Samples(send.size(), 0.0f), Samples(send.size(), 0.0f)};
  Reverb(0.8, 0.4).AddLoop(send, out, 1.0f);
  const Samples head(out.left.begin(), out.left.begin() + 4000);
  EXPECT_GT(Peak(head), 1e-3);
}

}  // namespace
}  // namespace soundgen
