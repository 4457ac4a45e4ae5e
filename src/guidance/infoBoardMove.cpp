#include "guidance/infoBoardMove.h"

#include <algorithm>
#include <string_view>

#include "core/ClassWide.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/SoundManager.h"

void infoBoardMove::Configure(engine::Config& config, engine::SceneLinks& links) {
  config.Read("goalPosition1", goalPosition1);
  config.Read("goalPosition2", goalPosition2);
  config.Read("seTime", seTime);
  engine::Link(config, links, "image", image);
  engine::Link(config, links, "image2", image2);
  engine::Link(config, links, "infoText", infoText);
  engine::Link(config, links, "heading", heading);
}

void infoBoardMove::RemapReferences(const engine::CloneMap& map) {
  map.Remap(image);
  map.Remap(image2);
  map.Remap(infoText);
  map.Remap(heading);
}

void infoBoardMove::Awake() {
  if (!image) image = gameObject()->GetComponent<engine::Image>();
}

void infoBoardMove::Update() {
  Move(world().time().deltaTime, classWide(world()).bachan.isStoryStop);
}

void infoBoardMove::Move(float deltaTime, bool storyStop) {
  if (image) image->SetEnabled(!storyStop);
  if (storyStop) return;

  engine::GameObject* self = gameObject();
  engine::Vec2 position = self->localPosition.xy();
  engine::Vec2 goal = isDeleteMove ? goalPosition2 : goalPosition1;
  engine::Vec2 toGoal = goal - position;
  moveSpeed = toGoal.Length() / moveTime;
  // The share of the way covered this frame; capped so that a long frame (a fast time
  // setting) lands on the goal instead of overshooting it.
  position = position + toGoal * std::min(1.f, deltaTime / moveTime);

  if ((goal - position).Length() < kArrived) {
    if (isDeleteMove) {
      world().Destroy(self);
    } else {
      waitCount += deltaTime;
      if (waitCount > waitTime) isDeleteMove = true;
    }
  }

  if (isDeleteMove) {
    // The background turns white (its own colours) with the banner's alpha; the picture and
    // the text keep their colours, so a dark name stays readable while it fades.
    if (image) image->color = {1, 1, 1, alphaColor};
    if (image2) image2->color.a = alphaColor;
    if (infoText) infoText->color.a = alphaColor;
    if (heading) heading->color.a = alphaColor;
    alphaColor -= kFadeSpeed * deltaTime;
  }

  if (!isPlaySe && seCount >= seTime) {
    isPlaySe = true;
    PlayJingle();
  }
  seCount += deltaTime;

  self->localPosition = {position.x, position.y, 0};
}

void infoBoardMove::PlayJingle() {
  std::string_view name = gameObject()->name();
  if (name == kAddEventClone || name == kNewCustomerClone)
    PlaySE(world(), SoundManager::SE::JIN_TALK_NEW);
  else if (name == kAddFoodClone)
    PlaySE(world(), SoundManager::SE::JIN_FOOD_NEW);
  else if (name == kLevelUpClone)
    PlaySE(world(), SoundManager::SE::JIN_SHOP_LVUP);
}
