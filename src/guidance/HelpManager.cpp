/*
 * Runs the help's slider one frame at a time: the back key first, then the slide, then the touch.
 * TurnTo just picks the page and plays the sound, while Slide moves the strip toward whatever page
 * is current, so a turn made in one frame starts moving in the next. Arriving at the empty page
 * destroys the help from inside Slide, which is why its result must be checked before anything
 * else is done.
 */
#include "guidance/HelpManager.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "presentation/SoundManager.h"

void HelpManager::Configure(engine::Config& config, engine::SceneLinks& links) {
  config.Read("moveTime", moveTime);
  config.Read("zukanPageMax", zukanPageMax);
  engine::Link(config, links, "pageStrip", pageStrip);
  // Slide divides by moveTime, so zero has to be refused here.
  if (moveTime <= 0) config.Error("moveTime", "must be more than 0 seconds");
  if (zukanPageMax < 1)
    config.Error("zukanPageMax", "needs at least one page before the empty one");
}

void HelpManager::Awake() {
  if (!pageStrip) {
    engine::Log::Error("HelpManager: no page strip is configured");
    return;
  }
  strip_ = world().Instantiate(pageStrip.get(), gameObject());
  // Over the pages, which are drawn in the order they were made.
  if (engine::GameObject* close = gameObject()->FindChild(kCloseButton)) {
    close->SetAsLastSibling();
    if (auto* button = close->GetComponent<engine::Button>())
      button->onClick.push_back([this] { OnCloseButton(); });
  }
}

void HelpManager::Start() { PlaySE(world(), SoundManager::SE::HELP_PAGE); }

void HelpManager::UpdatePage() {
  if (closing_) return;
  if (world().input().GetBackKeyUp()) {
    Close();
    return;
  }
  if (!Slide()) return;
  // The help is on its way out, so touches no longer turn pages.
  if (nowPage == zukanPageMax) return;
  ReadTouch();
}

bool HelpManager::Slide() {
  if (!strip_) return true;
  engine::Vec3& at = strip_->localPosition;
  const float target = -kPageWidth * static_cast<float>(nowPage);
  const float distance = target - at.x;
  // Speed is taken anew from what is left, so the strip slows as it arrives. From page 0 to 1 the
  // target is -640: the first speed is 640 / 0.25 = 2560, and a frame of 0.02 s moves 51.2.
  moveSpeed = std::fabs(distance) / moveTime;
  // A step of speed x frame time covers distance x dt / moveTime: never past the target.
  const float step = std::fmin(moveSpeed * world().time().deltaTime, std::fabs(distance));
  at.x += distance < 0 ? -step : step;
  const float left = std::fabs(target - at.x);
  if (left < swipeRange) isStartPosition = true;
  // Ever smaller steps would never quite arrive, so the last unit is jumped.
  if (left < 1) {
    at.x = target;
    if (nowPage == zukanPageMax) {
      Close();
      return false;
    }
  }
  return true;
}

void HelpManager::ReadTouch() {
  const engine::Input& input = world().input();
  touchPosition = input.pointerWorld();
  if (input.GetPointerDown()) touchStartPosition = touchPosition;
  if (input.GetPointer()) {
    // The start follows the pointer while it moves less than 50 between frames, so a slow drag
    // ends as a tap. A jump from 300 to 240 keeps 300 as the start, and a release there turns to
    // the next page.
    if (std::fabs(touchPosition.x - touchStartPosition.x) < swipeRange) {
      touchStartPosition = touchPosition;
      isSwipe = false;
    } else {
      isSwipe = true;
    }
  }
  if (!input.GetPointerUp() || !isStartPosition) return;
  if (isSwipe) {
    isSwipe = false;
    if (touchPosition.x > touchStartPosition.x) {
      if (nowPage > 0) TurnTo(nowPage - 1);
    } else if (nowPage < zukanPageMax) {
      TurnTo(nowPage + 1);
    }
  } else if (nowPage < zukanPageMax) {
    TurnTo(nowPage + 1);
  }
}

void HelpManager::TurnTo(int page) {
  nowPage = page;
  PlaySE(world(), SoundManager::SE::HELP_PAGE);
}

void HelpManager::Close() { world().DestroyImmediate(gameObject()); }

void HelpManager::OnCloseButton() {
  closing_ = true;
  PlaySE(world(), SoundManager::SE::BUTTON_CANCEL);
  world().Destroy(gameObject());
}
