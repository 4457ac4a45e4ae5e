#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "shop/buildSheets.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The list of the equipment window: when it first starts, one row per listed piece, in the
// order of the equipment list sheet.
class buildContent : public engine::Behaviour<buildContent> {
 public:
  static constexpr int listNum = buildSheets::listNum;

  buildSheets::List buildID{};                   // from buildManager's list sheet
  engine::Ref<engine::GameObject> nodeTemplate;  // a row (carries buildNode)

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Start() override;
};
