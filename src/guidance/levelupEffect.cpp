#include "guidance/levelupEffect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"

void levelupEffect::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::LinkRequired(config, links, "confetti", confetti,
                       "a level-up effect needs its confetti template");
}

void levelupEffect::Start() {
  if (!confetti) return engine::Log::Error("levelupEffect: the confetti template is missing");
  // The confetti belongs to the effect, where the template places it, and goes with it.
  world().Instantiate(confetti.get(), gameObject(), true);
}
