/*
 * Builds the four advertising services, choosing drawn or scripted variants by whether the backend
 * is interactive, and lends them to the world once all four exist.
 */
#include "app/AdServices.h"

#include "engine/World.h"
#include "platform/services/DrawnAdPresenter.h"
#include "platform/services/DrawnBusyIndicator.h"
#include "platform/services/FileRemoteConfig.h"
#include "platform/services/ScriptedAdPresenter.h"
#include "platform/services/ScriptedRemoteConfig.h"

namespace {

// A moment for an advertisement to arrive on the desktop; headless ones come a frame later.
constexpr float kDesktopLoadSeconds = 1.2f;

}  // namespace

AdServices::AdServices(engine::World& world, const engine::Backend& backend) {
  const bool drawn = backend.interactive();
  std::unique_ptr<AdPresenter> presenter;
  if (drawn)
    presenter = std::make_unique<DrawnAdPresenter>(world);
  else
    presenter = std::make_unique<ScriptedAdPresenter>(world);
  // The network takes over the presenter, so the local pointer is empty from here on. An
  // interactive launch passes a load time of 1.2 seconds, any other 0.
  network = std::make_unique<LocalAdNetwork>(world, std::move(presenter),
                                             drawn ? kDesktopLoadSeconds : 0);
  if (drawn)
    remoteConfig = std::make_unique<FileRemoteConfig>(world);
  else
    remoteConfig = std::make_unique<ScriptedRemoteConfig>(world);
  // Unlike the presenter and the configuration, the indicator is the drawn one in headless runs
  // too.
  indicator = std::make_unique<DrawnBusyIndicator>(world);
  const engine::Backend::Dpi dpi = backend.displayDpi();
  display = std::make_unique<DisplayMetrics>(dpi.diagonal, dpi.horizontal, dpi.vertical);
  network->LendAllTo(world);
  remoteConfig->LendTo(world);
  indicator->LendTo(world);
  display->LendTo(world);
}
