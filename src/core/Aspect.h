#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// Fits the fixed 640 x 1136 portrait layout into screens of other proportions by narrowing the
// camera's viewport (letterboxing). The desktop window can be resized at any time, so the fit
// is made again whenever the screen's size changes.
class Aspect : public engine::Behaviour<Aspect> {
 public:
  enum class ALIGN { CENTER, UP, DOWN, LEFT, RIGTH };
  float baseHeight = 1136;
  float baseWidth = 640;
  ALIGN screenAligh = ALIGN::CENTER;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Start() override;
  void Update() override;

  // Fits the viewport again, after the layout's size changed.
  void Refit() {
    fittedFor_ = {};
    Update();
  }
  // The viewport for a screen of that many pixels, starting from `current`.
  engine::Rect Fit(engine::Vec2 screen, engine::Rect current) const;

 private:
  engine::Vec2 fittedFor_;
};
