/*
 * Shows one event of one customer in the state the story records give it. SetInfo stores the
 * customer and, with the configured talkIndex, asks eventDataManager whether the event exists and
 * is open, then dresses the entry to match. A click works on that same pair, so SetInfo has to
 * come first. The linked parts are optional, and a linked food picture selects the layout that
 * explains closed events.
 */
#include "story/storyButton.h"

#include "core/scriptManager.h"
#include "customers/customerManager.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickMessage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "food/foodManager.h"
#include "presentation/SoundManager.h"
#include "story/eventDataManager.h"

void storyButton::Configure(engine::Config& config, engine::SceneLinks& links) {
  using engine::Link;
  config.Read("talkIndex", talkIndex);
  Link(config, links, "text", text);
  config.Read("OpenBG", OpenBG);
  config.Read("noOpenBG", noOpenBG);
  Link(config, links, "food", food);
  Link(config, links, "satisfaction", satisfaction);
  Link(config, links, "satisfactionTitle", satisfactionTitle);
  Link(config, links, "storyNewMark", storyNewMark);
}

void storyButton::RemapReferences(const engine::CloneMap& map) {
  map.Remap(text);
  map.Remap(food);
  map.Remap(satisfaction);
  map.Remap(satisfactionTitle);
  map.Remap(storyNewMark);
}

void storyButton::RegisterMessages(engine::MessageTable& table) {
  table.OnInt(kSetInfo, [this](int customer) { SetInfo(customer); });
  table.On(engine::ClickMessage::kOnClick, [this] { OnClick(); });
}

void storyButton::SetInfo(int customer) {
  customerIndex = customer;
  const eventDataManager* story = scriptManager::Get<eventDataManager>(world());
  // A missing manager is treated like a missing event.
  if (!story || !story->isEventExist(customer, talkIndex)) {
    gameObject()->SetActive(false);
    return;
  }
  auto* button = gameObject()->GetComponent<engine::Button>();
  auto* picture = gameObject()->GetComponent<engine::Image>();
  // Hidden first whatever the state, so that parts shown for a closed event do not linger when the
  // entry is filled again; ShowWhatOpensIt turns on those it needs.
  if (food) {
    food->gameObject()->SetActive(false);
    if (satisfaction) satisfaction->gameObject()->SetActive(false);
    if (satisfactionTitle) satisfactionTitle->gameObject()->SetActive(false);
  }
  if (story->isEventOpen(customer, talkIndex)) {
    if (button) button->interactable = true;
    if (picture && !OpenBG.empty()) picture->SetSprite(OpenBG);
    if (text) {
      text->gameObject()->SetActive(true);
      text->text = story->GetTitle(customer, talkIndex);
    }
  } else {
    // Without a food link a closed entry is just disabled; its title and picture stay as they are.
    if (button) button->interactable = false;
    if (food) ShowWhatOpensIt();
  }
  SetNewMark();
}

// Call it only with `food` linked, as SetInfo does: the last lines use it unchecked.
void storyButton::ShowWhatOpensIt() {
  auto* picture = gameObject()->GetComponent<engine::Image>();
  if (picture && !noOpenBG.empty()) picture->SetSprite(noOpenBG);
  if (text) text->gameObject()->SetActive(false);
  if (satisfactionTitle) satisfactionTitle->gameObject()->SetActive(true);
  const customerManager* roster = scriptManager::Get<customerManager>(world());
  if (satisfaction) {
    satisfaction->gameObject()->SetActive(true);
    if (roster)
      satisfaction->text = std::to_string(roster->GetEventSatisfaction(customerIndex, talkIndex));
  }
  // -1 covers a missing roster as well; for a negative dish the food picture stays hidden, as
  // SetInfo left it.
  const int dish = roster ? roster->GetEventFoodID(customerIndex, talkIndex) : -1;
  const foodManager* foods = scriptManager::Get<foodManager>(world());
  if (dish < 0 || !foods) return;
  food->gameObject()->SetActive(true);
  food->sprite = foods->GetSprite(dish);
}

void storyButton::OnClick() {
  PlaySE(world(), SoundManager::SE::BUTTON_OK);
  if (eventDataManager* story = scriptManager::Get<eventDataManager>(world())) {
    story->StartEvent(customerIndex, talkIndex);
    // Comes before SetNewMark, which asks the manager again and would otherwise still see the old
    // state.
    story->deleteNew(customerIndex, talkIndex);
  }
  SetNewMark();
}

// Reads the flag afresh on each call; with no manager the mark is hidden.
void storyButton::SetNewMark() {
  const eventDataManager* story = scriptManager::Get<eventDataManager>(world());
  if (storyNewMark) storyNewMark->SetActive(story && story->isNew(customerIndex, talkIndex));
}
