/*
 * Works out which part of the screen the layout may fill and gives it to the camera on the same
 * object, again only when the screen size differs from the one last fitted.
 */
#include "core/Aspect.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/World.h"

void Aspect::Configure(engine::Config& config, engine::SceneLinks&) {
  config.Read("baseHeight", baseHeight);
  config.Read("baseWidth", baseWidth);
  int align = static_cast<int>(screenAligh);
  config.Read("screenAligh", align);
  if (align < 0 || align > 4)
    config.Error("screenAligh", "expected 0..4");
  else
    screenAligh = static_cast<ALIGN>(align);
}

engine::Rect Aspect::Fit(engine::Vec2 screen, engine::Rect v) const {
  if (screen.x <= 0 || screen.y <= 0) return v;
  float s = screen.y / screen.x;
  float b = baseHeight / baseWidth;
  // The screen is wider than the layout, so bars go at the sides. With 1136/640 = 1.775 on a 1000
  // x 1000 screen, s is 1, w is about 0.563 and a centred x about 0.218.
  if (b > s) {
    if (screenAligh == ALIGN::UP || screenAligh == ALIGN::DOWN) return v;
    float w = s / b;
    float x = screenAligh == ALIGN::LEFT ? 0 : screenAligh == ALIGN::RIGTH ? 1 - w : 0.5f * (1 - w);
    return {x, 0, w, 1};
  }
  if (screenAligh == ALIGN::LEFT || screenAligh == ALIGN::RIGTH) return v;
  // A taller screen gets bars above and below: at 640 x 1280, s is 2 and h is 0.8875. UP starts at
  // 1 - h because y counts from the bottom.
  float h = b / s;
  float y = screenAligh == ALIGN::UP ? 1 - h : screenAligh == ALIGN::DOWN ? 0 : 0.5f * (1 - h);
  return {0, y, 1, h};
}

void Aspect::Start() {
  engine::Vec2 screen = world().screenSize();
  engine::Log::Info("width = " + std::to_string(static_cast<int>(screen.x)));
  engine::Log::Info("height = " + std::to_string(static_cast<int>(screen.y)));
  Update();
}

void Aspect::Update() {
  engine::Vec2 screen = world().screenSize();
  if (screen == fittedFor_) return;
  fittedFor_ = screen;
  if (auto* camera = gameObject()->GetComponent<engine::Camera>())
    camera->viewport = Fit(screen, camera->viewport);
}
