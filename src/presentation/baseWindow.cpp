/*
 * Pairs one increment of windowOpen in OnEnable with one decrement in OnDisable, so two windows
 * shown together count 2. AdIcon ignores taps while the count is above zero.
 */
#include "presentation/baseWindow.h"

#include "core/ClassWide.h"
#include "presentation/MainIconSound.h"

void baseWindow::Configure(engine::Config&, engine::SceneLinks&) {}

void baseWindow::OnEnable() {
  ++classWide(world()).gameManager.windowOpen;
  if (MainIconSound* tab = MainIconSound::Find(world())) tab->state = MainIconSound::kOpened;
}

void baseWindow::OnDisable() {
  --classWide(world()).gameManager.windowOpen;
  if (MainIconSound* tab = MainIconSound::Find(world())) tab->state = MainIconSound::kClosed;
}
