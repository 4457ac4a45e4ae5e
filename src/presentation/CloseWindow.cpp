#include "presentation/CloseWindow.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "presentation/AnyObjectExists.h"
#include "presentation/HideWindow.h"
#include "presentation/ScreenNames.h"
#include "presentation/TutorialGate.h"

void CloseWindow::Configure(engine::Config&, engine::SceneLinks&) {}

void CloseWindow::OnEnable() { isJustOpened = true; }

void CloseWindow::Update() {
  if (!world().input().GetBackKeyUp()) return;
  if (AnyObjectExists(world(), {screenNames::kCookWindow, "storyZukan(Clone)", "zukanDetail(Clone)",
                                screenNames::kHelpCopy}))
    return;
  // A legal page over this window takes the back key; the page itself is such a window too.
  if (engine::GameObject* page = world().Find(screenNames::kLegalWindow);
      page && page != gameObject())
    return;
  if (TutorialIsOver(world())) CloseWidnow();
}

void CloseWindow::CloseWidnow() {
  if (!isJustOpened) HideWindow(*gameObject());
  isJustOpened = false;
}
