/*
 * Records the box before calling pressed, so the callback already finds its message in shown().
 */
#include "platform/services/RecordingDialogs.h"

#include "engine/Log.h"

void RecordingDialogs::ShowMessageBox(
    const std::string& message, const std::string& button,
    const std::function<void(const std::string& pressed)>& pressed) {
  shown_.push_back(message);
  engine::Log::Info("message box: " + message + " [" + button + "]");
  pressed(button);
}
