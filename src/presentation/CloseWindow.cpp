#include "presentation/CloseWindow.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "presentation/AnyObjectExists.h"
#include "presentation/HideWindow.h"
#include "presentation/TutorialGate.h"

void CloseWindow::Configure(engine::Config&, engine::SceneLinks&) {}

void CloseWindow::OnEnable() { isJustOpened = true; }

void CloseWindow::Update() {
  if (!world().input().GetBackKeyUp()) return;
  if (AnyObjectExists(world(), {"cookWindow(Clone)", "storyZukan(Clone)", "zukanDetail(Clone)",
                                "HelpManager(Clone)"}))
    return;
  if (TutorialIsOver(world())) CloseWidnow();
}

void CloseWindow::CloseWidnow() {
  if (!isJustOpened) HideWindow(*gameObject());
  isJustOpened = false;
}
