#include "food/cookWindowClose.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "presentation/CloseParent.h"
#include "presentation/TutorialGate.h"

void cookWindowClose::Configure(engine::Config&, engine::SceneLinks&) {}

void cookWindowClose::RegisterMessages(engine::MessageTable& table) { table.On(kOnClick, [this] { OnClick(); }); }

void cookWindowClose::Update() {
  if (world().input().GetBackKeyUp() && TutorialIsOver(world())) OnClick();
}

void cookWindowClose::OnClick() { CloseParentWithCancelClick(*this); }
