/*
 * Turns text notation into timed notes, and offers helpers that build or rework such text and
 * notes beforehand or afterwards. ParseMelody splits its text into words and ParseGrid goes
 * character by character; both keep a running beat that becomes the start of the next note. Both
 * also feed a BarCheck, which throws at a bar line when the bar does not add up. Malformed words
 * or steps end in Fail, so a caller gets either the full list of notes or an exception.
 */
#include "Notation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace soundgen {
namespace {

constexpr float kNormal = 0.8f;
constexpr float kAccent = 1.0f;
constexpr float kSoft = 0.55f;

[[noreturn]] void Fail(std::string_view what, std::string_view where) {
  throw std::invalid_argument(std::string(what) + " in \"" + std::string(where) + "\"");
}

double ParseNumber(std::string_view text, std::string_view token) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // The number must use up the whole text, so "1x" is refused as well as an empty string.
  if (error != std::errc() || ptr != end) Fail("bad number", token);
  return value;
}

double ParseLength(std::string_view text, std::string_view token) {
  const std::size_t slash = text.find('/');
  double length = slash == std::string_view::npos ? ParseNumber(text, token)
                                                  : ParseNumber(text.substr(0, slash), token) /
                                                        ParseNumber(text.substr(slash + 1), token);
  // Written as a negation so that NaN from "0/0" fails too; the finite test catches "1/0".
  if (!(length > 0.0) || !std::isfinite(length)) Fail("length must be positive", token);
  return length;
}

double ParsePitch(std::string_view text, std::string_view token) {
  // Octaves start at c, so a and b sit at the top of theirs: a4 is 12 * 5 + 9 = 69.
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (text.empty() || text[0] < 'a' || text[0] > 'g') Fail("bad pitch", token);
  int semitone = kSemitones[text[0] - 'a'];
  std::size_t at = 1;
  // A b in second place is a flat, whatever the letter: "bb3" gives 48 + 11 - 1 = 58. The semitone
  // is not wrapped, so "cb4" correctly lands on b3.
  if (at < text.size() && (text[at] == '#' || text[at] == 'b')) {
    semitone += text[at] == '#' ? 1 : -1;
    ++at;
  }
  int octave = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data() + at, end, octave);
  if (error != std::errc() || ptr != end) Fail("bad octave", token);
  return 12.0 * (octave + 1) + semitone;
}

// Words separated by blanks; a bar line is a word of its own even when written against another.
std::vector<std::string_view> Tokens(std::string_view text) {
  // The views point into text, which must outlive them. The loop runs one past the end to flush
  // the last word, and runs of blanks yield no empty words.
  std::vector<std::string_view> tokens;
  std::size_t start = 0;
  for (std::size_t at = 0; at <= text.size(); ++at) {
    const bool end = at == text.size() || text[at] == ' ' || text[at] == '\t' || text[at] == '\n' ||
                     text[at] == '|';
    if (!end) continue;
    if (at > start) tokens.push_back(text.substr(start, at - start));
    if (at < text.size() && text[at] == '|') tokens.push_back(text.substr(at, 1));
    start = at + 1;
  }
  return tokens;
}

// Counts the length of the bar being written and checks it at every bar line.
class BarCheck {
 public:
  BarCheck(double length, std::string_view unit) : length_(length), unit_(unit) {}
  void Add(double amount) { sofar_ += amount; }
  void Close() {
    ++bar_;
    // The tolerance absorbs rounding, as lengths such as 1/3 have no exact binary form.
    if (std::fabs(sofar_ - length_) > 1e-6) {
      std::ostringstream message;
      message << "bar " << bar_ << " has " << sofar_ << " " << unit_ << " instead of " << length_;
      throw std::invalid_argument(message.str());
    }
    sofar_ = 0.0;
  }

 private:
  double length_;
  std::string unit_;
  double sofar_ = 0.0;
  int bar_ = 0;
};

}  // namespace

std::vector<Note> ParseMelody(std::string_view text, int beatsPerBar) {
  std::vector<Note> notes;
  BarCheck bars(beatsPerBar, "beats");
  double beat = 0.0;
  // Kept outside the loop so that a length carries over to later words, rests and bars included.
  // Velocity, by contrast, starts afresh with each word.
  double length = 1.0;
  for (std::string_view token : Tokens(text)) {
    if (token == "|") {
      bars.Close();
      continue;
    }
    std::string_view body = token;
    float velocity = kNormal;
    // The accent is written after the length, so it must come off before the length is parsed.
    if (body.back() == '^' || body.back() == '_') {
      velocity = body.back() == '^' ? kAccent : kSoft;
      body.remove_suffix(1);
    }
    const std::size_t colon = body.find(':');
    if (colon != std::string_view::npos) {
      length = ParseLength(body.substr(colon + 1), token);
      body = body.substr(0, colon);
    }
    if (body != "r") {
      std::size_t start = 0;
      // Chord notes share one beat and length, and time advances once after the last. A stray plus
      // leaves an empty pitch, which ParsePitch refuses.
      while (true) {
        const std::size_t plus = body.find('+', start);
        const std::string_view pitch = body.substr(start, plus - start);
        notes.push_back({beat, length, ParsePitch(pitch, token), velocity});
        if (plus == std::string_view::npos) break;
        start = plus + 1;
      }
    }
    beat += length;
    bars.Add(length);
  }
  return notes;
}

std::vector<Note> ParseGrid(std::string_view grid, double stepBeats, int stepsPerBar, double midi) {
  std::vector<Note> notes;
  BarCheck bars(stepsPerBar, "steps");
  double beat = 0.0;
  for (char step : grid) {
    float velocity = 0.0f;
    switch (step) {
      case ' ':
      case '\n':
        // Blanks and bar lines skip the code after the switch, so they take no time. A rest breaks
        // out instead, with velocity 0: it adds no note but still moves the beat.
        continue;
      case '|':
        bars.Close();
        continue;
      case 'X':
        velocity = kAccent;
        break;
      case 'x':
        velocity = kNormal;
        break;
      case 'o':
        velocity = kSoft;
        break;
      case '.':
        break;
      default:
        Fail(std::string("bad step '") + step + "'", grid.substr(0, 40));
    }
    if (velocity > 0.0f) notes.push_back({beat, stepBeats, midi, velocity});
    beat += stepBeats;
    bars.Add(1.0);
  }
  return notes;
}

std::vector<Note> Transposed(std::vector<Note> notes, double semitones) {
  for (Note& note : notes) note.midi += semitones;
  return notes;
}

std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) {
    out += text;
    // The blank keeps the last word of one copy from merging with the first of the next.
    out += ' ';
  }
  return out;
}

std::string Substitute(std::string_view text, const std::map<std::string, std::string>& words) {
  std::string out;
  // Tokens splits off bar lines, so "C|" still finds the key C. Replacements are not looked up
  // again.
  for (std::string_view token : Tokens(text)) {
    const auto word = words.find(std::string(token));
    out += word == words.end() ? std::string(token) : word->second;
    out += ' ';
  }
  return out;
}

}  // namespace soundgen
