/*
 * Slides the object along x alone from wherever it starts, keeping y and z, and lets the tween's
 * completion callback set isFinish and schedule the destruction.
 */
#include "guidance/infoBoard.h"

#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/World.h"

void infoBoard::Configure(engine::Config& config, engine::SceneLinks&) {
  config.Read("dispTime", dispTime);
}

void infoBoard::Start() {
  engine::Vec3 goal = gameObject()->position();
  goal.x = kGoalX;
  engine::TweenOptions slide;
  slide.ease = engine::Ease::OutCubic;
  slide.onComplete = [this] {
    isFinish = true;
    world().Destroy(gameObject(), dispTime);
  };
  world().tweens().MoveWorldTo(gameObject(), goal, kSlideTime, slide);
}
