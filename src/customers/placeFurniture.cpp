/*
 * Each Update compares the manager's built flags with the copy last applied, and only on a
 * difference does Show switch tables and chairs and store the new copy.
 */
#include "customers/placeFurniture.h"

#include <string>
#include <vector>

#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"

void placeFurniture::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::LinkAllRequired(
      config, links, "placeTable", placeTable,
      "expected one table for each of the " + std::to_string(placeTable.size()) + " places");
}

void placeFurniture::Update() {
  customerManager* roster = scriptManager::Get<customerManager>(world());
  // shown_ holds no value until the first Show, and an empty optional equals no array, so the
  // furniture is set once even when no place is built.
  if (!roster || shown_ == roster->enablePlace) return;
  Show(*roster);
}

void placeFurniture::Show(const customerManager& roster) {
  const auto& built = roster.enablePlace;
  // A table stays up while any of its places is built: the unbuilt ones are hidden first.
  for (bool showing : {false, true})
    for (size_t i = 0; i < built.size(); ++i)
      if (built[i] == showing && placeTable[i]) placeTable[i]->SetActive(showing);
  for (size_t i = 0; i < built.size(); ++i)
    if (engine::GameObject* chair = roster.GetChairTransform(static_cast<int>(i)))
      chair->SetActive(built[i]);
  shown_ = built;
}
