#include "guidance/infomation.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void infomation::Configure(engine::Config& config, engine::SceneLinks& links) {
  // The label's alpha drives the fade, so a message without one would never go.
  engine::LinkRequired(config, links, "text", text, "a floating message needs its text label");
  engine::Link(config, links, "image", image);
  config.Read("offsetY", offsetY);
  config.Read("moveTime", moveTime);
  config.Read("alphaSpeed", alphaSpeed);
}

void infomation::RemapReferences(const engine::CloneMap& map) {
  map.Remap(text);
  map.Remap(image);
}

void infomation::Start() {
  isDisplay = true;
  engine::Vec3 to = gameObject()->localPosition;
  to.y += offsetY;
  engine::TweenOptions rise;
  rise.ease = engine::Ease::OutCubic;
  rise.onComplete = [this] { isFade = true; };
  world().tweens().MoveTo(gameObject(), to, moveTime, rise);
}

void infomation::Update() {
  if (!isFade || isKill || !text) return;
  // The plate takes the text's colour, so a white label leaves the plate's own colours.
  engine::Color color = text->color;
  color.a -= alphaSpeed * world().time().deltaTime;
  if (color.a < 0) {
    color.a = 0;
    isKill = true;
    world().Destroy(gameObject());
  }
  text->color = color;
  if (image) image->color = color;
}

void infomation::SetText(const std::string& msg) {
  if (text) text->text = msg;
}
