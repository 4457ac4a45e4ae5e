#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Message.h"
#include "engine/Object.h"

namespace engine {

class CloneMap;
class GameObject;

// A button's wired reaction, as a scene file describes it: when the Button on this object is
// clicked, send `message` (with `arg`) to `target` (this object when none is set). It hooks
// itself into the button when it wakes, so a clone's copy is wired to the clone.
class ClickMessage : public Behaviour<ClickMessage> {
 public:
  // The message most buttons of the game are wired to send to their own object.
  static constexpr const char* kOnClick = "OnClick";
  Ref<GameObject> target;
  std::string message;
  Arg arg;

  void Awake() override;
  void RemapReferences(const CloneMap& map) override;
  void Send();
};

}  // namespace engine
