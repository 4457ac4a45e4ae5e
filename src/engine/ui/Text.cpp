/*
 * Breaks text into lines in LateUpdate and places the stored lines in Draw. Text, font, size and
 * wrap width decide the breaks, so a change to them reaches the lines at the next LateUpdate,
 * while alignment, spacing and colour are read at each Draw and need no new layout.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {
namespace {

// Height of `lines` lines: the first takes one line height, each further one the spacing.
float BlockHeight(size_t lines, float lineHeight, float spacing) {
  // Three lines of height 20 at spacing 1.5 need 20 + 2 * 30 = 80. Zero lines are handled apart
  // because the unsigned lines - 1 would wrap around.
  return lines == 0 ? 0 : lineHeight + lineHeight * spacing * static_cast<float>(lines - 1);
}

}  // namespace

TextLayout Text::Layout() const { return TextLayout(world().text(), font, fontSize); }

Text::Inputs Text::CurrentInputs() const {
  // Without wrapping the width is a constant, so resizing the object causes no new layout.
  return {text, font, fontSize, wrap ? gameObject()->size.x : TextLayout::kNoWrap};
}

float Text::PreferredHeight(float width) const {
  TextLayout layout = Layout();
  size_t lines = layout.Break(text, wrap ? width : TextLayout::kNoWrap).size();
  return BlockHeight(lines, layout.LineHeight(), lineSpacing);
}

void Text::LateUpdate() {
  Inputs inputs = CurrentInputs();
  if (hasLayout_ && inputs == laidOut_) return;
  TextLayout layout = Layout();
  lines_ = layout.Break(inputs.text, inputs.width);
  lineHeight_ = layout.LineHeight();
  // Moved only after Break has read the text from it.
  laidOut_ = std::move(inputs);
  hasLayout_ = true;
}

void Text::Draw(DrawContext& context) const {
  const GameObject& o = *gameObject();
  Rect r = o.LocalRect();
  float pitch = lineHeight_ * lineSpacing;
  size_t count = lines_.size();
  if (verticalOverflow == VerticalOverflow::Truncate && pitch > 0) {
    // The first line needs its full height, each further one a pitch: height 80 with lines of 20
    // and pitch 30 fits 1 + 60 / 30 = 3. The 0.01 keeps rounding from dropping a line that fits
    // exactly.
    size_t fitting = r.h + 0.01f < lineHeight_
                         ? 0
                         : 1 + static_cast<size_t>(std::floor((r.h - lineHeight_) / pitch + 0.01f));
    count = std::min(count, fitting);
  }
  // Measured after truncation, so the lines that remain are the ones aligned.
  float block = BlockHeight(count, lineHeight_, lineSpacing);
  float top = verticalAlignment == VerticalAlign::Top      ? r.y + r.h
              : verticalAlignment == VerticalAlign::Middle ? r.y + (r.h + block) / 2
                                                           : r.y + block;
  Color c = DrawColor();
  c.a *= context.alpha;
  for (size_t i = 0; i < count; ++i) {
    const TextLine& line = lines_[i];
    // An empty line adds no item but keeps its place, since positions come from the index.
    if (line.text.empty()) continue;
    float x = alignment == HorizontalAlign::Left     ? r.x
              : alignment == HorizontalAlign::Center ? r.x + (r.w - line.width) / 2
                                                     : r.x + r.w - line.width;
    DrawItem& item = context.Add(DrawItem::Kind::TextLine);
    item.text = line.text;
    item.font = font;
    item.fontSize = fontSize;
    item.textOrigin = context.toWorld.Apply({x, top - pitch * static_cast<float>(i)});
    item.textScale = o.lossyScale().y;
    item.textColor = c;
  }
}

}  // namespace engine
