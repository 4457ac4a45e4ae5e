/*
 * Fills the equipment window in Start by cloning the row template under itself and sending each
 * clone its piece number.
 */
#include "shop/buildContent.h"

#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "shop/buildManager.h"
#include "shop/buildNode.h"

void buildContent::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "nodeTemplate", nodeTemplate);
}

void buildContent::Start() {
  buildManager* builds = scriptManager::Get<buildManager>(world());
  // If the sheets failed to load, the list would still hold zeros and give rows of piece 0.
  if (!builds || !builds->loaded() || !nodeTemplate) return;
  buildID = builds->GetBuildList();
  for (int id : buildID)
    world().Instantiate(nodeTemplate.get(), gameObject())->SendMessage(buildNode::kInit, id);
}
