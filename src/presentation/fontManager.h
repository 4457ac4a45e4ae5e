/*
 * Holds the text style that labels share. A label's setFont names a font and a colour by enum
 * value and receives them from the getters here.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The game's three fonts, its six text sizes and its palette of text colours.
class fontManager : public engine::Behaviour<fontManager> {
 public:
  static constexpr const char* kObjectName = "fontManager";
  // The order is the index into fontSize: VERYSMALL is 0 and gives 18 by default, SUPERLARGE is 5
  // and gives 52. Scenes give these values as integers, so reordering would change existing
  // labels.
  enum class FONTSIZE { VERYSMALL, SMALL, MEDIUM, LARGE, VERYLARGE, SUPERLARGE };
  enum class FONTTYPE { NORMAL, BOLD, SHOP };
  enum class FONTCOLOR { BLACK, WHITE, RED, BLUE, YELLOW, ORANGE, OUTLINEBROWN, NOCHANGE };

  std::vector<int> fontSize{18, 22, 26, 32, 40, 52};
  std::string normal = "regular";
  std::string bold = "bold";
  std::string shop = "bold";
  std::vector<engine::Color> fontColor;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;

  int GetFontSize(FONTSIZE size) const;
  const std::string& GetFont(FONTTYPE type) const;
  engine::Color GetColor(FONTCOLOR color) const;
};
