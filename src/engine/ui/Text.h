#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RendererBehaviour.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A text label: UTF-8 text in a font and size, laid out in its object's rectangle and drawn
// one item per line. One font pixel is one local unit; the object's scale scales the text.
class Text : public RendererBehaviour<Text, Graphic> {
 public:
  enum class HorizontalAlign { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };
  enum class VerticalOverflow { Truncate, Overflow };

  std::string text;
  std::string font;
  int fontSize = 24;
  HorizontalAlign alignment = HorizontalAlign::Left;
  VerticalAlign verticalAlignment = VerticalAlign::Top;
  bool wrap = true;       // break lines to the rectangle's width
  float lineSpacing = 1;  // distance between lines, in line heights
  // Truncate: lines that would stick out of the rectangle's bottom are not drawn.
  VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;

  // The height the text needs when wrapped in `width` (local units); 0 for no text.
  float PreferredHeight(float width) const;

  // Lays the text out again when something it depends on changed; Draw shows that layout.
  void LateUpdate() override;
  void Draw(DrawContext& context) const override;

 private:
  struct Inputs {
    std::string text;
    std::string font;
    int fontSize = 0;
    float width = 0;
    bool operator==(const Inputs&) const = default;
  };
  Inputs CurrentInputs() const;
  TextLayout Layout() const;

  Inputs laidOut_;
  bool hasLayout_ = false;
  std::vector<TextLine> lines_;
  float lineHeight_ = 0;
};

}  // namespace engine
