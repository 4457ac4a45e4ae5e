#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/Math.h"

namespace engine {
class Config;
}

// Where the walk-through puts its speech bubble and its two touch-blocking panels, in scene
// units, keyed by the step whose end places them (the step being left, as the walk-through's
// table of steps lists them: "state": 2 is applied on the way from OPEN_DISH_LIST to COOK). It
// belongs to the scene's layout (the places of the menu icon, the dish list, the cook window, the
// counter and the first seat), so the scene file gives it:
//   "layout": [{"state": 2, "bubble": [28, -96], "panels": [[0, 550], [0, -734]]}, ...]
class tutorialLayout {
 public:
  using Panels = std::array<engine::Vec2, 2>;

  void Configure(engine::Config& config);

  std::optional<engine::Vec2> bubble(int state) const;
  std::optional<Panels> panels(int state) const;

 private:
  std::map<int, engine::Vec2> bubble_;
  std::map<int, Panels> panels_;
};
