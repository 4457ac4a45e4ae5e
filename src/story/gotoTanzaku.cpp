/*
 * Remembers at Start which customer the conversation on screen is with, and on a click records
 * that customer as cleared and opens the wish strip for the same index.
 */
#include "story/gotoTanzaku.h"

#include "core/scriptManager.h"
#include "customers/customerManager.h"
#include "engine/GameObject.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/ClickMessage.h"
#include "story/EventManager.h"
#include "story/finishButton.h"
#include "story/tanzakuDetail.h"

void gotoTanzaku::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::LinkRequired(config, links, "tanzakuDetail", tanzakuDetail,
                       "the button needs the wish-strip view it opens");
}

void gotoTanzaku::RegisterMessages(engine::MessageTable& table) {
  table.On(engine::ClickMessage::kOnClick, [this] { OnClick(); });
}

// charID keeps its -1 if no conversation is found; OnClick does not look again.
void gotoTanzaku::Start() {
  engine::GameObject* player = world().Find(EventManager::kCloneName);
  if (EventManager* conversation = player ? player->GetComponent<EventManager>() : nullptr)
    charID = conversation->charIndex;
}

void gotoTanzaku::OnClick() {
  // Does not depend on the view, so the customer is cleared even if the strip cannot be shown.
  if (customerManager* roster = scriptManager::Get<customerManager>(world()))
    roster->SetClear(charID);
  // The leading :: reaches the class, since in here the bare name is the configured member.
  if (engine::GameObject* view = ShowOverConversation(world(), tanzakuDetail.get(), "gotoTanzaku"))
    view->SendMessage(::tanzakuDetail::kInit, charID);
}
