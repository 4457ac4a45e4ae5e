/*
 * Blinks an image by switching its alpha between 1 and 0 on a repeating timer.
 */
#include "presentation/TapStartMove.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Image.h"

void TapStartMove::Configure(engine::Config& config, engine::SceneLinks& links) {
  // A configured start time shifts the blink's phase.
  config.Read("moveTime", moveTime);
  engine::Link(config, links, "image", image);
}

void TapStartMove::RemapReferences(const engine::CloneMap& map) { map.Remap(image); }

void TapStartMove::Awake() {
  if (!image) image = gameObject()->GetComponent<engine::Image>();
}

void TapStartMove::Update() {
  moveTime += world().time().deltaTime;
  // Restarts from zero, dropping the small overshoot, so a cycle can last slightly over 3.5 s.
  if (moveTime >= kCycle) moveTime = 0;
  if (image) image->color.a = moveTime < kShown ? 1.0f : 0.0f;
}
