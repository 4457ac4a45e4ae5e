/*
 * Keeps at most one spinner in the scene: Start creates it at the camera's position and lets the
 * scheduler turn it, and Stop destroys it.
 */
#include "platform/services/DrawnBusyIndicator.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "platform/services/DrawnAdPresenter.h"

namespace {

constexpr int kSortingOrder = DrawnAdPresenter::kSortingOrder + 5;  // above the advertisements
// Twelve steps a second of 30 degrees make one full turn per second.
constexpr float kTurnEvery = 1.0f / 12;
constexpr float kTurnDegrees = -30;

}  // namespace

DrawnBusyIndicator::DrawnBusyIndicator(engine::World& world) : world_(world) {}

void DrawnBusyIndicator::Start() {
  // Starts are not counted: a second one changes nothing, and a single Stop ends them all.
  if (spinner_) return;
  engine::GameObject* spinner = world_.CreateObject(kObjectName);
  spinner->size = {112, 112};
  if (const engine::Camera* camera = world_.mainCamera()) {
    engine::Vec3 centre = camera->gameObject()->position();
    spinner->localPosition = {centre.x, centre.y, 0};
  }
  auto* image = spinner->AddComponent<engine::Image>();
  image->SetSprite("ADS/spinner");
  // The ring itself takes no touches.
  image->raycastTarget = false;
  image->sortingOrder = kSortingOrder;
  world_.scheduler().InvokeRepeating(spinner, kTurnEvery, kTurnEvery,
                                     [spinner] { spinner->localRotation += kTurnDegrees; });
  spinner_ = spinner;
}

void DrawnBusyIndicator::Stop() {
  if (engine::GameObject* spinner = spinner_.get()) world_.Destroy(spinner);
  // Cleared so that the next Start builds a new spinner.
  spinner_ = nullptr;
}
