/*
 * Passes dialog requests to the engine backend and remembers the outcome.
 */
#include "platform/services/DesktopDialogs.h"

#include "engine/Backend.h"
#include "engine/Log.h"

void DesktopDialogs::ShowMessageBox(
    const std::string& message, const std::string& button,
    const std::function<void(const std::string& pressed)>& pressed) {
  std::string error;
  if (!backend_.ShowMessageBox(message, button, &error)) {
    engine::Log::Error("message box not shown: " + error);
    return;
  }
  shown_.push_back(message);
  // Runs before ShowMessageBox returns; when the box could not be shown, it is not called.
  pressed(button);
}

void DesktopDialogs::SetBusy(bool busy) {
  busy_ = busy;
  backend_.ShowBusy(busy);
}
