#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The new mark of a page number button: on while its page holds something not yet seen (the
// first page: the grandmother's story; the others: the customers listed for the page).
class PageButtonNewMark : public engine::Behaviour<PageButtonNewMark> {
 public:
  // Configured.
  engine::Ref<engine::GameObject> newMark;
  std::vector<int> customerId;
  int myPageIndex = 0;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  void Update() override;
};
