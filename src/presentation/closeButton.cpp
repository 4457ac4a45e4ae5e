#include "presentation/closeButton.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "presentation/CloseParent.h"

namespace {

constexpr const char* kConversation = "EventManager(Clone)";

}  // namespace

void closeButton::Configure(engine::Config&, engine::SceneLinks&) {}

void closeButton::RegisterMessages(engine::MessageTable& table) { table.On(kOnClick, [this] { OnClick(); }); }

void closeButton::Update() {
  if (world().input().GetBackKeyUp() && !world().Find(kConversation)) OnClick();
}

void closeButton::OnClick() { CloseParentWithCancelClick(*this); }
