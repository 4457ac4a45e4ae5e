#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class World;
}

// The platform's own dialogs: a message box and the busy indicator.
class NativeDialogs : public engine::Object {
 public:
  ~NativeDialogs() override = default;

  // A box with no caption, `message` and one button; `pressed` hears the button's text once
  // the player pressed it. A box that cannot be shown is logged and answers nothing.
  virtual void ShowMessageBox(const std::string& message, const std::string& button,
                              const std::function<void(const std::string& pressed)>& pressed) = 0;
  // Shows or hides the busy indicator.
  virtual void SetBusy(bool busy) = 0;
  // The messages of the boxes shown so far, oldest first, and whether the indicator shows.
  virtual const std::vector<std::string>& shown() const = 0;
  virtual bool busy() const = 0;

  // Lends this service to a world: components find it there.
  void LendTo(engine::World& world);
};
