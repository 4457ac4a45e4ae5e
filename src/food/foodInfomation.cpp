/*
 * Fills a banner with a dish's picture and name from the catalogue and fades both through their
 * alpha.
 */
#include "food/foodInfomation.h"

#include "core/scriptManager.h"
#include "engine/CloneMap.h"
#include "engine/SceneFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "food/foodManager.h"

void foodInfomation::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "image", image);
  engine::Link(config, links, "text", text);
}

void foodInfomation::RemapReferences(const engine::CloneMap& map) {
  map.Remap(image);
  map.Remap(text);
}

void foodInfomation::RegisterMessages(engine::MessageTable& table) {
  table.OnInt(kSetInfo, [this](int id) { SetInfo(id); });
}

void foodInfomation::SetInfo(int id) {
  foodManager* foods = scriptManager::Get<foodManager>(world());
  // Without the catalogue the banner keeps what it showed before.
  if (!foods) return;
  // The identifier is not checked here: foodManager logs a bad one and answers with an empty
  // picture and its placeholder's name.
  if (image) image->sprite = foods->GetSprite(id);
  if (text) text->text = foods->GetFoodName(id);
}

void foodInfomation::SetAlpha(float alpha) {
  if (image) image->color.a = alpha;
  if (text) text->color.a = alpha;
}
