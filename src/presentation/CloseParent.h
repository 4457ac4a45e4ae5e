#pragma once

#include "engine/Component.h"
#include "engine/Message.h"
#include "engine/World.h"
#include "engine/ui/ClickMessage.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// What every close button does: the cancel click, then the window (the button's parent) goes.
void CloseParentWithCancelClick(engine::Component& button);

// A button that closes its parent window on a tap ("OnClick") or on the back key; each kind
// says when the back key is its own (`BackKeyCloses`).
template <class Derived>
class ParentCloseButton : public engine::Behaviour<Derived> {
 public:
  static constexpr const char* kOnClick = engine::ClickMessage::kOnClick;

  void Configure(engine::Config&, engine::SceneLinks&) {}
  void Update() override {
    if (this->world().input().GetBackKeyUp() && static_cast<const Derived&>(*this).BackKeyCloses())
      OnClick();
  }
  void OnClick() { CloseParentWithCancelClick(*this); }

 protected:
  void RegisterMessages(engine::MessageTable& table) override {
    table.On(kOnClick, [this] { OnClick(); });
  }
};
