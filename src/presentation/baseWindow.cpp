#include "presentation/baseWindow.h"

#include "core/gameManager.h"
#include "presentation/MainIconSound.h"

void baseWindow::Configure(engine::Config&, engine::SceneLinks&) {}

void baseWindow::OnEnable() {
  ++gameManager::windowOpen;
  if (MainIconSound* tab = MainIconSound::Find(world())) tab->state = MainIconSound::kOpened;
}

void baseWindow::OnDisable() {
  --gameManager::windowOpen;
  if (MainIconSound* tab = MainIconSound::Find(world())) tab->state = MainIconSound::kClosed;
}
