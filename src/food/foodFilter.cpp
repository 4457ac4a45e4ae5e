/*
 * Makes a group of type tabs act as one choice. A press turns this tab on, hands its type to the
 * list, which keeps it in foodManager::listFilter, and then tells the other tabs to go off. When a
 * tab is enabled it works out its state from that kept filter, which replaces the configured isOn.
 */
#include "food/foodFilter.h"

#include "core/scriptManager.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "food/foodListContent.h"
#include "food/foodManager.h"

void foodFilter::Configure(engine::Config& config, engine::SceneLinks& links) {
  // "type" names the component in a scene file, so the tab's type is read as "filterType".
  config.Read("filterType", type);
  using T = foodManager::FOODTYPE;
  bool filters = false;
  // DRINK and ALCOHOL are left out because canFitFood has no case for them as filters; their
  // dishes appear under ETC.
  for (T t : {T::NORMAL, T::MAIN, T::SUB, T::ETC, T::ALL})
    filters = filters || type == static_cast<int>(t);
  if (!filters)
    config.Error("filterType",
                 "a tab filters by 0 (rice), 1 (main), 2 (side), 5 (drinks and other) or 6 (all)");
  config.Read("onSprite", onSprite);
  config.Read("offSprite", offSprite);
  config.Read("isOn", isOn);
  engine::Link(config, links, "content", content);
  engine::Link(config, links, "label", label);
  config.Read("labelOnColor", labelOnColor);
  config.Read("labelOffColor", labelOffColor);
}

void foodFilter::RemapReferences(const engine::CloneMap& map) {
  map.Remap(content);
  map.Remap(label);
}

void foodFilter::RegisterMessages(engine::MessageTable& table) {
  table.On(kOnClick, [this] { OnClick(); });
  table.OnInt(kSetOnOff, [this](int on) { SetOnOff(on != 0); });
}

void foodFilter::OnEnable() {
  // The tab of the filter kept from the last opening is the one that is on.
  if (foodManager* foods = scriptManager::Get<foodManager>(world()))
    isOn = type == foods->listFilter;
  ShowLook();
}

void foodFilter::OnClick() {
  // Pressing the tab that is on must not turn it off, or no filter would be marked; it also spares
  // a rebuild of the list.
  if (isOn) return;
  SetOnOff(true);
  if (foodListContent* list = content ? content->GetComponent<foodListContent>() : nullptr)
    list->SetFoodFilter(type);
  // Tabs are told apart by object name, so they need distinct names: a second tab with this name
  // would stay on. SetOnOff changes just the state and the look, so the message does not set off
  // further ones.
  for (engine::GameObject* tab : world().FindGameObjectsWithTag(kTag))
    if (tab->name() != gameObject()->name()) tab->SendMessage(kSetOnOff, 0);
}

void foodFilter::SetOnOff(bool OnOff) {
  isOn = OnOff;
  ShowLook();
}

void foodFilter::ShowLook() {
  const std::string& look = isOn ? onSprite : offSprite;
  // Without a texture name for the new state the tab keeps its present picture.
  if (auto* image = gameObject()->GetComponent<engine::Image>(); image && !look.empty())
    image->SetSprite(look);
  if (label) label->color = isOn ? labelOnColor : labelOffColor;
}
