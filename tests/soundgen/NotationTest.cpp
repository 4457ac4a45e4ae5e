/*
 * Checks the text notation for music: melodies, rhythm grids, word substitution and transposing.
 * The tests parse short strings and compare the resulting notes, or expect std::invalid_argument
 * where the text breaks a rule.
 */
#include "Notation.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace soundgen {

// Lets the test library print a readable note on a mismatch. It has to stand in the namespace of
// Note, outside the unnamed one, to be found by argument lookup.
void PrintTo(const Note& n, std::ostream* out) {
  *out << "{beat " << n.beat << ", beats " << n.beats << ", midi " << n.midi << ", velocity "
       << n.velocity << "}";
}

namespace {

TEST(Notation, ReadsPitchesLengthsChordsRestsAndAccents) {
  // A note without a length takes the one before it, so a4 lasts 1 beat. The chord puts two notes
  // at beat 2, and the rest moves the next start from 2.5 to 2.75. With 1.25 beats more the bar
  // ends at exactly 4.
  const std::vector<Note> notes = ParseMelody("c4:1 a4 c#5+e5:.5^ r:1/4 bb3:1.25_ | g2:4 |", 4);
  EXPECT_EQ(notes, (std::vector<Note>{{0.0, 1.0, 60, 0.8f},
                                      {1.0, 1.0, 69, 0.8f},
                                      {2.0, 0.5, 73, 1.0f},
                                      {2.0, 0.5, 76, 1.0f},
                                      {2.75, 1.25, 58, 0.55f},
                                      {4.0, 4.0, 43, 0.8f}}));
}

TEST(Notation, BarLinesNeedNoBlanks) { EXPECT_EQ(ParseMelody("c4:4|d4:4|", 4).size(), 2u); }

TEST(Notation, RejectsBarsOfTheWrongLength) {
  for (const char* text : {"c4:1 d4 e4 |", "c4:2 d4:2.5 |", "c4:4 | d4:3 |"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ParseMelody(text, 4), std::invalid_argument);
  }
  // Three thirds and 3 make a full bar, although a third has no exact binary value.
  EXPECT_NO_THROW(ParseMelody("c4:1/3 d4 e4 f4:3 |", 4));
}

TEST(Notation, RejectsMalformedTokens) {
  for (const char* text : {"h4", "c", "c4:0", "c4:x", "c4:1/0", "cx4", "c4+", "c4:-1"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ParseMelody(text, 4), std::invalid_argument);
  }
}

TEST(Notation, GridHitsFollowTheSteps) {
  // Steps are a quarter beat and blanks do not count, so the third hit, on step 4, falls on beat
  // 1. X is loud, x normal, o soft and a dot silent.
  const std::vector<Note> notes = ParseGrid("X.o. x... |", 0.25, 8, 36);
  EXPECT_EQ(notes, (std::vector<Note>{
                       {0.0, 0.25, 36, 1.0f}, {0.5, 0.25, 36, 0.55f}, {1.0, 0.25, 36, 0.8f}}));
  EXPECT_THROW(ParseGrid("x.x. |", 0.25, 8, 36), std::invalid_argument);
  EXPECT_THROW(ParseGrid("x.y.", 0.25, 4, 36), std::invalid_argument);
}

TEST(Notation, SubstitutesWholeWordsOnly) {
  const std::string part = Substitute("C Am | Cm C |", {{"C", "c4:2"}, {"Am", "a3:2"}});
  // Cm stays although it begins with C. The result has a blank after every word, including the
  // last.
  EXPECT_EQ(part, "c4:2 a3:2 | Cm c4:2 | ");
}

TEST(Notation, TransposesEveryNote) {
  const std::vector<Note> notes = Transposed(ParseMelody("c4 e4+g4", 4), -12);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0].midi, 48);
  EXPECT_EQ(notes[2].midi, 55);
}

}  // namespace
}  // namespace soundgen
