/*
 * Runs the video offer on one clock, `time`, that counts up to entryTime. Update does nothing
 * during the walk-through, hides the icon while no video is ready, and otherwise advances the
 * clock and slides the icon in once it is due. Tap sets the clock back to zero, which makes the
 * next Update hide the icon, and opens the window that `window` then refers to.
 */
#include "services/AdIcon.h"

#include <algorithm>
#include <cmath>

#include "core/ClassWide.h"
#include "core/scriptManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "presentation/AnyObjectExists.h"
#include "presentation/SoundManager.h"
#include "presentation/TutorialGate.h"
#include "services/AdNetMediationController.h"
#include "services/AdRandom.h"

namespace {

// Larger than one step at the default speed (100 / 60, about 1.7 units at 60 frames a second), so
// the icon snaps to its goal and does not swing past it.
constexpr float kSnapDistance = 2.5f;

}  // namespace

void AdIcon::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::LinkRequired(config, links, "windowObj", windowObj, "the icon opens the video window");
  config.Read("entryTime", entryTime);
  config.Read("minTime", minTime);
  config.Read("maxTime", maxTime);
  config.Read("speed", speed);
  if (minTime > maxTime) config.Error("minTime", "expected at most maxTime");
}

void AdIcon::RegisterMessages(engine::MessageTable& table) {
  table.On("Tap", [this] { Tap(); });
}

void AdIcon::Start() {
  time = entryTime - AdRandom(world()).RangeInclusive(minTime, maxTime);
  // Out of sight until the first offer: during the walk-through it is not looked at.
  ShowImage(false);
  gameObject()->localPosition = localInitPosition;
}

void AdIcon::ShowImage(bool shown) {
  if (auto* image = gameObject()->GetComponent<engine::Image>()) image->SetEnabled(shown);
}

void AdIcon::Hide() {
  ShowImage(false);
  gameObject()->localPosition = localInitPosition;
  isAdShow = false;
}

void AdIcon::SlideIn() {
  ShowImage(true);
  engine::Vec3 at = gameObject()->localPosition;
  engine::Vec3 to = localMovePoint - at;
  float distance = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
  // The snap also keeps a distance of zero out of the division below. The default way is 352 -
  // 248.5 = 103.5 units, about one second at speed 100.
  if (distance <= kSnapDistance)
    gameObject()->localPosition = localMovePoint;
  else
    gameObject()->localPosition = at + to * (speed * world().time().deltaTime / distance);
  isAdShow = true;
}

void AdIcon::Update() {
  if (!TutorialIsOver(world())) return;
  auto* videos = scriptManager::Get<AdNetMediationController>(world());
  if (!videos || !videos->isVideoReady()) {
    // With the defaults the clock is then raised to at least 300 - 90 = 210: a time of 40 becomes
    // 210, while 250 stays.
    Hide();
    // After a time without a video the next offer comes sooner.
    time = std::max(time, entryTime - maxTime);
    return;
  }
  // The clock stops once it reaches entryTime, so an offer stays out until it is tapped or the
  // video is gone.
  if (time < entryTime) time += world().time().deltaTime;
  if (time >= entryTime)
    SlideIn();
  else
    Hide();
}

void AdIcon::Tap() {
  // Over the review and share windows the icon takes no tap.
  if (classWide(world()).gameManager.windowOpen > 0 ||
      AnyObjectExists(world(), {screenNames::kReviewWindow, screenNames::kSnsWindow}) || window ||
      time < entryTime || !windowObj)
    return;
  PlaySE(world(), SoundManager::SE::BUTTON_OK);
  // Below entryTime again, so further taps are refused until the next offer is due.
  time = 0;
  engine::GameObject* opened = world().Instantiate(windowObj.get());
  // The template's position is meant for a camera at x = 0; adding the camera's x puts the window
  // into the part of the diner now in view.
  engine::Vec3 at = windowObj->localPosition;
  if (const engine::Camera* camera = world().mainCamera())
    at.x += camera->gameObject()->position().x;
  opened->SetPosition(at);
  opened->localRotation = 0;
  opened->SetName(kWindowName);
  if (engine::GameObject* parent = gameObject()->parent()) opened->SetParent(parent, true);
  window = opened;
}
