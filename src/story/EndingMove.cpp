/*
 * Plays the ending as a state machine that Update steps once per frame, each state going on only
 * when its own condition is met. The fades work directly on the alpha of the two graphics, so that
 * alpha is also the progress. OpenReview hangs the prompt under this object, and the last state
 * destroys the object when no prompt is left.
 */
#include "story/EndingMove.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"

void EndingMove::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::LinkRequired(config, links, "endingBg", endingBg, "the ending needs its picture");
  engine::LinkRequired(config, links, "endingText", endingText, "the ending needs its words");
  engine::LinkRequired(config, links, "reviewTemplate", reviewTemplate,
                       "the ending leads to the review prompt");
  config.Read("fadeInSpeed", fadeInSpeed);
  config.Read("fadeOutSpeed", fadeOutSpeed);
  // At speed 0 an alpha would never arrive and the ending would stay in that state.
  if (fadeInSpeed <= 0 || fadeOutSpeed <= 0)
    config.Error("fadeInSpeed", "the fades need speeds above 0");
}

void EndingMove::RemapReferences(const engine::CloneMap& map) {
  map.Remap(endingBg);
  map.Remap(endingText);
}

float EndingMove::AddAlpha(engine::Graphic* graphic, float change) {
  // A graphic that is gone counts as fully faded, so the sequence still moves on.
  if (!graphic) return change > 0 ? 1.f : 0.f;
  graphic->color.a = std::clamp(graphic->color.a + change, 0.f, 1.f);
  return graphic->color.a;
}

void EndingMove::Update() {
  float dt = world().time().deltaTime;
  switch (state) {
    case PICTURE_IN:
      if (AddAlpha(endingBg.get(), fadeInSpeed * dt) >= 1) state = TEXT_IN;
      break;
    case TEXT_IN:
      waitCount += dt;
      if (waitCount > kTextDelay && AddAlpha(endingText.get(), fadeInSpeed * dt) >= 1)
        state = WAIT_TAP;
      break;
    case WAIT_TAP:
      if (world().input().GetPointerUp()) state = FADE_OUT;
      break;
    case FADE_OUT:
      AddAlpha(endingBg.get(), -fadeOutSpeed * dt);
      if (AddAlpha(endingText.get(), -fadeOutSpeed * dt) <= 0) OpenReview();
      break;
    case REVIEW:
      // Also true when OpenReview had no template, so the ending closes on the next update.
      if (!data) world().Destroy(gameObject());
      break;
  }
}

void EndingMove::OpenReview() {
  state = REVIEW;
  if (!reviewTemplate) {
    engine::Log::Error("EndingMove: no review prompt to open; the ending closes");
    return;
  }
  data = world().Instantiate(reviewTemplate.get(), gameObject());
}
