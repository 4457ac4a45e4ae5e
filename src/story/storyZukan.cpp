/*
 * Runs a page of story entries and two portraits. Awake sends the main story's character index to
 * the entries, which then fill themselves in; later messages hide or show the portraits. When the
 * page is destroyed, or gets OnPrevSprite, it calls on the zukanBachan object outside it to
 * update.
 */
#include "story/storyZukan.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/ClickMessage.h"
#include "story/eventDataManager.h"
#include "story/storyButton.h"
#include "story/zukanBachan.h"

void storyZukan::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::LinkAll(config, links, "eventList", eventList);
  engine::Link(config, links, "bachan", bachan);
  engine::Link(config, links, "jichan", jichan);
}

void storyZukan::RemapReferences(const engine::CloneMap& map) {
  for (auto& entry : eventList) map.Remap(entry);
  map.Remap(bachan);
  map.Remap(jichan);
}

void storyZukan::RegisterMessages(engine::MessageTable& table) {
  table.On(engine::ClickMessage::kOnClick, [this] { OnClick(); });
  table.On(zukanBachan::kOnSprite, [this] { OnSprite(); });
  table.On("OnPrevSprite", [this] { OnPrevSprite(); });
}

void storyZukan::Awake() {
  // The entries get the same character and pick the event by their own talkIndex; an empty link is
  // skipped.
  for (const auto& entry : eventList)
    if (entry) entry->SendMessage(storyButton::kSetInfo, eventDataManager::mainStoryID);
}

// Destroying the page does the same as the OnPrevSprite message, so the object outside is told
// either way.
void storyZukan::OnDestroy() { OnPrevSprite(); }

void storyZukan::OnClick() { ShowPortraits(false); }

void storyZukan::OnSprite() { ShowPortraits(true); }

void storyZukan::OnPrevSprite() {
  // Looked up by name at the time of the call, so if it is absent, for instance during OnDestroy,
  // there is simply nothing to do.
  engine::GameObject* entry = world().Find(zukanBachan::kObjectName);
  if (auto* grandmother = entry ? entry->GetComponent<zukanBachan>() : nullptr) {
    grandmother->OnSprite();
    grandmother->SetNewMark();
  }
}

void storyZukan::ShowPortraits(bool show) {
  if (bachan) bachan->SetActive(show);
  if (jichan) jichan->SetActive(show);
}
