/*
 * Shows a line in a balloon that is measured apart from what is written in it. SetWindow counts
 * the lines and the longest line of its message and sets the size and place of balloon and label.
 * SetText changes the label's text alone, so a line revealed bit by bit does not resize the
 * balloon.
 */
#include "story/messageFace.h"

#include <algorithm>
#include <string_view>

#include "core/TextSetter.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/TextMeasurer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace {

// Counts code points, not bytes, so a Japanese letter of several bytes takes one kCharWidth.
int CharCount(std::string_view text) {
  int count = 0;
  for (size_t pos = 0; pos < text.size(); ++count) engine::NextCodePoint(text, pos);
  return count;
}

}  // namespace

void messageFace::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::LinkRequired(config, links, "text", text, "a balloon needs its label");
}

void messageFace::RemapReferences(const engine::CloneMap& map) { map.Remap(text); }

void messageFace::RegisterMessages(engine::MessageTable& table) {
  table.OnString(textSetter::kSetText, [this](const std::string& msg) { SetText(msg); });
  table.OnString("SetWindow", [this](const std::string& msg) { SetWindow(msg); });
}

void messageFace::SetText(const std::string& msg) {
  if (text) text->text = msg;
}

void messageFace::SetWindow(const std::string& msg) {
  // The line count starts afresh, but maxLength does not: after a longer message a shorter one
  // leaves the balloon as wide as before.
  lineCount = 0;
  size_t start = 0;
  while (true) {
    // An empty message is one line of length 0, and a break at the end adds an empty line, so
    // "a\n" counts two.
    size_t end = msg.find('\n', start);
    std::string_view line =
        std::string_view(msg).substr(start, end == std::string::npos ? end : end - start);
    maxLength = std::max(maxLength, CharCount(line));
    ++lineCount;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  engine::GameObject& balloon = *gameObject();
  float writing = static_cast<float>(maxLength) * kCharWidth;
  // For 10 characters on 2 lines: 230 + 36 + 12 + 2 = 280 wide and 72 + 36 = 108 high.
  float width = writing + 2 * kPadding + kTailWidth + kEdgeWidth;
  float height = static_cast<float>(lineCount) * kLineHeight + kLineHeight;
  balloon.size = {width, height};
  // At a width of 280 the slack is 180, so x is -120, or 120 for a mirrored balloon. A balloon
  // wider than the screen gets slack 0 and is moved by the margin alone.
  float slack = std::max(kScreenWidth - width, 0.f) * 0.5f;
  balloon.localPosition.x = balloon.localScale.x > 0 ? -slack + kSideMargin : slack - kSideMargin;
  if (text) {
    engine::GameObject& label = *text->gameObject();
    // The label stands in the middle of the body, whatever the balloon's pivot. The picture
    // draws the tail on its left; a mirrored balloon mirrors this offset with it.
    float middle = (0.5f - balloon.pivot.y) * height;
    label.localPosition = {(kTailWidth - kEdgeWidth) * 0.5f, middle, 0};
    label.size = {writing, height};
  }
  if (auto* layout = balloon.GetComponent<engine::LayoutElement>()) layout->minHeight = height;
}

void messageFace::SetAlpha(float alpha) {
  if (auto* image = gameObject()->GetComponent<engine::Image>()) image->color.a = alpha;
  if (text) text->color.a = alpha;
}
