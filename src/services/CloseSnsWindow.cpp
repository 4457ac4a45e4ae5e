/*
 * Destroys whichever of four named windows are in the world when the close button's message
 * arrives; a name that is not found is passed over.
 */
#include "services/CloseSnsWindow.h"

#include "engine/World.h"
#include "presentation/BackKey.h"
#include "presentation/ScreenNames.h"

void CloseSnsWindow::RegisterMessages(engine::MessageTable& table) {
  table.On("TapCloseSnsWindow", [this] { TapCloseSnsWindow(); });
}

void CloseSnsWindow::TapCloseSnsWindow() {
  for (const char* name : {screenNames::kSnsWindow, screenNames::kAdPopWindow,
                           screenNames::kReviewWindow, BackKey::kPanelName})
    if (engine::GameObject* shown = world().Find(name)) world().Destroy(shown);
}
