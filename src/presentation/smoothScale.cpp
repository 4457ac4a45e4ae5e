/*
 * Starts one endless tween and leaves the motion to it.
 */
#include "presentation/smoothScale.h"

#include "engine/SceneConfig.h"
#include "engine/World.h"

void smoothScale::Configure(engine::Config& config, engine::SceneLinks&) {
  config.Read("goal", goal);
  config.Read("duration", duration);
}

void smoothScale::Start() {
  engine::TweenOptions pulse;
  pulse.loops = -1;
  // Every second loop runs backwards, so with 0.5 s a swing a full pulse takes 1 s.
  pulse.yoyo = true;
  world().tweens().ScaleTo(gameObject(), goal, duration, pulse);
}
