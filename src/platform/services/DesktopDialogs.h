#pragma once

#include <string>
#include <vector>

#include "platform/services/NativeDialogs.h"

namespace engine {
class Backend;
}

// The desktop's dialogs, those of the window's own toolkit: a modal message box (the game
// waits until its button is pressed) and the busy mouse pointer.
class DesktopDialogs : public NativeDialogs {
 public:
  explicit DesktopDialogs(engine::Backend& backend) : backend_(backend) {}

  void ShowMessageBox(const std::string& message, const std::string& button,
                      const std::function<void(const std::string& pressed)>& pressed) override;
  void SetBusy(bool busy) override;
  const std::vector<std::string>& shown() const override { return shown_; }
  bool busy() const override { return busy_; }

 private:
  engine::Backend& backend_;
  std::vector<std::string> shown_;
  bool busy_ = false;
};
