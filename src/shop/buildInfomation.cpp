/*
 * Counts the banner's lifetime down by frame time and destroys its object once nothing is left.
 */
#include "shop/buildInfomation.h"

#include "engine/CloneMap.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

void buildInfomation::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "infoText", infoText);
  config.Read("deleteTime", deleteTime);
}

// Banners are clones, so the link must move from the template's Text to the clone's own.
void buildInfomation::RemapReferences(const engine::CloneMap& map) { map.Remap(infoText); }

void buildInfomation::Update() {
  deleteTime -= world().time().deltaTime;
  if (deleteTime <= 0) world().Destroy(gameObject());
}
