#pragma once

#include <string>
#include <vector>

#include "platform/services/NativeDialogs.h"

// The headless dialogs: a message box is recorded and its button pressed at once (a box on
// the desktop holds the game until it is pressed, so play goes on the same way).
class RecordingDialogs : public NativeDialogs {
 public:
  void ShowMessageBox(const std::string& message, const std::string& button,
                      const std::function<void(const std::string& pressed)>& pressed) override;
  void SetBusy(bool busy) override { busy_ = busy; }
  const std::vector<std::string>& shown() const override { return shown_; }
  bool busy() const override { return busy_; }

 private:
  std::vector<std::string> shown_;
  bool busy_ = false;
};
