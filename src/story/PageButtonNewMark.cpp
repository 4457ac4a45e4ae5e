/*
 * Polls the story flags on each Update and switches the mark to match. Page 0 asks about the main
 * story; other pages ask about their listed customers and stop at the first with news.
 */
#include "story/PageButtonNewMark.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "story/ZukanNews.h"

void PageButtonNewMark::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "newMark", newMark);
  config.Read("customerId", customerId);
  config.Read("myPageIndex", myPageIndex);
}

void PageButtonNewMark::RemapReferences(const engine::CloneMap& map) { map.Remap(newMark); }

void PageButtonNewMark::Update() {
  if (!newMark) return;
  // An empty customerId makes any_of false, so a later page without customers shows no mark.
  const bool fresh = myPageIndex == 0
                         ? zukanNews::MainStory(world())
                         : std::any_of(customerId.begin(), customerId.end(),
                                       [this](int c) { return zukanNews::Customer(world(), c); });
  newMark->SetActive(fresh);
}
