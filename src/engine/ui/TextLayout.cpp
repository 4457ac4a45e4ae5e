#include "engine/ui/TextLayout.h"

#include <cmath>

#include "engine/TextMeasurer.h"

namespace engine {
namespace {

// Widths are sums of floats: a line that fills its width exactly must still fit.
constexpr float kSlack = 0.01f;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Scripts written without spaces, where a line may break between any two characters.
bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, kana, CJK symbols and ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||  // hangul
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full- and half-width forms
         (c >= 0x20000 && c <= 0x3FFFF);  // ideograph extensions
}

// Simple kinsoku: what may not begin a line, and what may not end one.
bool NoLineStart(char32_t c) {
  static constexpr std::u32string_view kChars =
      U"、。，．・：；？！‼⁇゛゜ヽヾゝゞ々ー～…‥"
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
      U"」』）］｝〕〉》】〙〗〟’”｠»"
      U"！？，．：；）］｝｣ｧｨｩｪｫｬｭｮｯｰ"
      U")]},.!?:;%";
  return kChars.find(c) != std::u32string_view::npos;
}

bool NoLineEnd(char32_t c) {
  static constexpr std::u32string_view kChars = U"「『（［｛〔〈《【〘〖〝‘“｟«（［｛｢([{";
  return kChars.find(c) != std::u32string_view::npos;
}

bool HasText(std::string_view line) {
  for (size_t pos = 0; pos < line.size();)
    if (!IsSpace(NextCodePoint(line, pos))) return true;
  return false;
}

void TrimEnd(std::string& line) {
  for (;;) {
    if (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
      line.pop_back();
    else if (line.ends_with("\u3000"))
      line.resize(line.size() - 3);
    else
      return;
  }
}

}  // namespace

TextLayout::TextLayout(TextMeasurer& measurer, std::string font, int fontSize)
    : measurer_(measurer), font_(std::move(font)), fontSize_(fontSize) {}

float TextLayout::LineHeight() const { return measurer_.LineHeight(font_, fontSize_); }

float TextLayout::Width(std::string_view text) const {
  return measurer_.Width(font_, fontSize_, text);
}

std::vector<TextLine> TextLayout::Break(std::string_view text, float maxWidth) const {
  std::vector<TextLine> lines;
  if (text.empty()) return lines;
  for (size_t start = 0;;) {
    size_t feed = text.find('\n', start);
    std::string_view paragraph =
        text.substr(start, feed == std::string_view::npos ? feed : feed - start);
    if (paragraph.ends_with('\r')) paragraph.remove_suffix(1);
    BreakParagraph(paragraph, maxWidth, lines);
    if (feed == std::string_view::npos) break;
    start = feed + 1;
  }
  return lines;
}

std::vector<TextLayout::Piece> TextLayout::Pieces(std::string_view s) const {
  std::vector<Piece> pieces;
  char32_t last = 0;
  for (size_t pos = 0; pos < s.size();) {
    size_t begin = pos;
    char32_t c = NextCodePoint(s, pos);
    bool space = IsSpace(c);
    bool joins = false;
    if (!pieces.empty()) {
      const Piece& prev = pieces.back();
      if (space)
        joins = prev.space;
      else if (!prev.space)
        joins = NoLineStart(c) || NoLineEnd(last) || (!IsWide(c) && !IsWide(last));
    }
    std::string_view bytes = s.substr(begin, pos - begin);
    if (joins)
      pieces.back().text += bytes;
    else
      pieces.push_back({std::string(bytes), space});
    last = c;
  }
  return pieces;
}

void TextLayout::BreakParagraph(std::string_view paragraph, float maxWidth,
                                std::vector<TextLine>& out) const {
  std::string line;
  bool wrapped = false;  // the current line began at a break the layout chose
  auto flush = [&] {
    TrimEnd(line);
    out.push_back({line, Width(line)});
    line.clear();
    wrapped = true;
  };
  float limit = maxWidth + kSlack;
  for (const Piece& piece : Pieces(paragraph)) {
    if (piece.space) {
      // Spaces at a chosen break vanish; those an author put at a paragraph's start stay.
      if (!(wrapped && line.empty())) line += piece.text;
      continue;
    }
    if (Width(line + piece.text) <= limit) {
      line += piece.text;
      continue;
    }
    if (HasText(line))
      flush();
    else
      line.clear();
    if (Width(piece.text) <= limit) {
      line = piece.text;
      continue;
    }
    for (size_t pos = 0; pos < piece.text.size();) {
      size_t begin = pos;
      NextCodePoint(piece.text, pos);
      std::string_view glyph = std::string_view(piece.text).substr(begin, pos - begin);
      if (!line.empty() && Width(line + std::string(glyph)) > limit) flush();
      line += glyph;
    }
  }
  flush();
}

}  // namespace engine
