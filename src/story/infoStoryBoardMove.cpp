/*
 * Moves the banner a step each frame towards one of two goals. isDeleteMove picks the goal: Update
 * sets it after the rest at the first, and destroys the banner near the second. The jingle has its
 * own clock, seCount, which runs whether the banner moves or rests.
 */
#include "story/infoStoryBoardMove.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/World.h"
#include "presentation/SoundManager.h"

void infoStoryBoardMove::Configure(engine::Config& config, engine::SceneLinks&) {
  config.Read("goalPosition1", goalPosition1);
  config.Read("goalPosition2", goalPosition2);
  config.Read("seTime", seTime);
}

void infoStoryBoardMove::Update() {
  float dt = world().time().deltaTime;
  engine::GameObject& banner = *gameObject();
  engine::Vec2 goal = isDeleteMove ? goalPosition2 : goalPosition1;
  engine::Vec2 here{banner.localPosition.x, banner.localPosition.y};
  engine::Vec2 toGoal{goal.x - here.x, goal.y - here.y};
  float distance = std::hypot(toGoal.x, toGoal.y);
  // Covering the share dt / moveTime of what is left: the banner slows as it arrives.
  moveSpeed = distance / moveTime;
  // At 350 from the goal and dt 0.035 the speed is 1000 and the step 35. The cap keeps a frame
  // longer than moveTime from overshooting.
  float step = std::min(moveSpeed * dt, distance);
  // At the goal itself the direction would divide by zero.
  if (distance > 0)
    here = {here.x + toGoal.x / distance * step, here.y + toGoal.y / distance * step};
  // A step usually covers just a share of what is left, so arrival means coming within kArrived.
  if (std::hypot(goal.x - here.x, goal.y - here.y) < kArrived) {
    if (isDeleteMove) return world().Destroy(&banner);
    waitCount += dt;
    if (waitCount > waitTime) isDeleteMove = true;
  }
  seCount += dt;
  if (!isPlaySe && seCount >= seTime) {
    isPlaySe = true;
    PlaySE(world(), SoundManager::SE::JIN_TALK_NEW);
  }
  banner.localPosition = {here.x, here.y, 0};
}
