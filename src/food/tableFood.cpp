/*
 * Turns a dish number, sent as a message or passed directly, into the picture on this object's
 * sprite renderer.
 */
#include "food/tableFood.h"

#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/ui/SpriteRenderer.h"
#include "food/foodManager.h"

void tableFood::Configure(engine::Config& /*config*/, engine::SceneLinks& /*links*/) {}

void tableFood::RegisterMessages(engine::MessageTable& table) {
  table.OnInt(kSetTexture, [this](int id) { SetTexture(id); });
}

void tableFood::SetTexture(int id) {
  // Stored before the check, so the dish is remembered even when no picture can be set.
  foodID = id;
  auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  foodManager* foods = scriptManager::Get<foodManager>(world());
  if (!renderer || !foods) return;
  renderer->sprite = engine::Sprite{foods->GetTexture(id), {}};
}
