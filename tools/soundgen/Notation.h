#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

// One note of a part, timed in beats from the start of the part.
struct Note {
  double beat;
  double beats;
  double midi;
  float velocity;

  bool operator==(const Note&) const = default;
};

// Reads a part written as text, one token per note, for example "e5:1 g5:.5 a5 | c6+e6:2^ r:2 |":
//   pitch    letter, optional # or b, octave (c4 is middle C); chords join pitches with +
//   r        a rest
//   :length  in beats, a decimal or a fraction such as 1/3; when left out the previous length holds
//   ^ or _   at the end: accented or soft
//   |        a bar line: the bar must add up to beatsPerBar, so a slip in a tune fails loudly
// Throws std::invalid_argument naming the token or bar at fault.
std::vector<Note> ParseMelody(std::string_view text, int beatsPerBar);

// Reads a drum pattern, one character per step of stepBeats: X accent, x hit, o ghost, . rest,
// | a bar line (the bar must have stepsPerBar steps); blanks are ignored.
std::vector<Note> ParseGrid(std::string_view grid, double stepBeats, int stepsPerBar, double midi);

// The notes moved by a number of semitones: a part doubled an octave down, a tune in another key.
std::vector<Note> Transposed(std::vector<Note> notes, double semitones);

// The text repeated, to write "the same groove for eight bars" as such.
std::string Repeat(std::string_view text, int times);

// Replaces every blank-separated word that is a key of words by its text, leaving the others:
// a chord chart such as "C C | Am G |" becomes the part that plays it.
std::string Substitute(std::string_view text, const std::map<std::string, std::string>& words);

}  // namespace soundgen
