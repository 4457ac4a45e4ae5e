/*
 * A click copies the configured ending under the canvas through ShowOverConversation; nothing here
 * closes the conversation.
 */
#include "story/gotoEnding.h"

#include "engine/GameObject.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/ClickMessage.h"
#include "story/finishButton.h"

void gotoEnding::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::LinkRequired(config, links, "endingObject", endingObject,
                       "the button needs the ending it starts");
}

void gotoEnding::RegisterMessages(engine::MessageTable& table) {
  table.On(engine::ClickMessage::kOnClick, [this] { OnClick(); });
}

// The returned copy needs no message, and a failure is already logged under the name given.
void gotoEnding::OnClick() { ShowOverConversation(world(), endingObject.get(), "gotoEnding"); }
