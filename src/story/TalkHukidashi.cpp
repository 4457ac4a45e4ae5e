/*
 * Update polls fever mode and the story flags: it toggles the animation only when fever starts or
 * ends, and destroys the bubble once its character has nothing new. A tap starts the character's
 * lowest new event, clears that event's mark and then destroys the bubble. The index naming the
 * character arrives by message.
 */
#include "story/TalkHukidashi.h"

#include <string>

#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "customers/BubbleTapGate.h"
#include "customers/bachan.h"
#include "customers/baseCustomer.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "presentation/SoundManager.h"
#include "story/eventDataManager.h"

namespace {

// A scene without a gameManager counts as not in fever.
bool FeverMode(engine::World& world) {
  gameManager* game = scriptManager::Get<gameManager>(world);
  return game && game->isFeverMode;
}

}  // namespace

void TalkHukidashi::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "talkAnim", talkAnim);
}

void TalkHukidashi::RemapReferences(const engine::CloneMap& map) { map.Remap(talkAnim); }

void TalkHukidashi::RegisterMessages(engine::MessageTable& table) {
  table.OnInt(baseCustomer::kSetCustomerIndex, [this](int i) { SetCustomerIndex(i); });
}

void TalkHukidashi::Update() {
  // Fever mode keeps the screen busy enough: the bubble hides until it is over.
  bool fever = FeverMode(world());
  // isHide remembers the last state, so SetActive is called on a change and not on every frame.
  if (fever && !isHide) {
    isHide = true;
    if (talkAnim) talkAnim->SetActive(false);
    return;
  }
  if (!fever && isHide) {
    isHide = false;
    if (talkAnim) talkAnim->SetActive(true);
  }
  eventDataManager* events = scriptManager::Get<eventDataManager>(world());
  if (events && !events->isNew(customerIndex)) world().Destroy(gameObject());
}

void TalkHukidashi::OnPointerDown(const engine::PointerEvent&) {
  if (FeverMode(world()) || ScreenInFrontOfBubbles(world())) return;
  // The grandmother's bubble sends nobody away; a customer is found as the component on the
  // bubble's parent.
  if (customerIndex != bachan::mainStoryIndex) {
    engine::GameObject* under = gameObject()->parent();
    if (baseCustomer* customer = under ? under->GetComponent<baseCustomer>() : nullptr)
      customer->SetOut();
  }
  if (eventDataManager* events = scriptManager::Get<eventDataManager>(world())) {
    // The event is still marked new while it starts, so both calls name the same one.
    int eventID = events->GetIsNewId(customerIndex);
    if (eventID >= 0) {
      // StartEvent tests the new flag to decide whether to pause the diner, so deleteNew has to
      // come after it.
      events->StartEvent(customerIndex, eventID);
      events->deleteNew(customerIndex, eventID);
    }
  }
  PlaySE(world(), SoundManager::SE::TALK_HUKIDASHI_TAP);
  world().Destroy(gameObject());
}
