#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextMeasurer;

struct TextLine {
  std::string text;  // UTF-8, without the spaces it was broken at
  float width = 0;   // font pixels
};

// Breaks a label's text into lines: at every line feed and, given a width, wherever the next
// word would overflow. Latin text breaks at spaces; Japanese and Chinese text may break
// between any two characters, except that closing punctuation, prolonged sound marks and
// small kana never begin a line and opening brackets never end one. A word wider than the
// whole line is cut where it must be.
class TextLayout {
 public:
  static constexpr float kNoWrap = std::numeric_limits<float>::infinity();

  TextLayout(TextMeasurer& measurer, std::string font, int fontSize);

  std::vector<TextLine> Break(std::string_view text, float maxWidth = kNoWrap) const;
  float LineHeight() const;

 private:
  // A run that stays on one line: a word, a wide character with the punctuation held to it,
  // or the spaces between them.
  struct Piece {
    std::string text;
    bool space = false;
  };
  std::vector<Piece> Pieces(std::string_view paragraph) const;
  void BreakParagraph(std::string_view paragraph, float maxWidth, std::vector<TextLine>& out) const;
  float Width(std::string_view text) const;

  TextMeasurer& measurer_;
  std::string font_;
  int fontSize_;
};

}  // namespace engine
