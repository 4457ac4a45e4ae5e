#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class SceneLinks;
class Text;
}  // namespace engine

// The banner that tells what a newly built piece does: it stays 5 seconds of frame time and
// then goes. buildManager writes its text.
class buildInfomation : public engine::Behaviour<buildInfomation> {
 public:
  engine::Ref<engine::Text> infoText;
  float deleteTime = 5;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  void Update() override;
};
