#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class Image;
class SceneLinks;
class Text;
}  // namespace engine

// A floating message: it rises `offsetY` over `moveTime`, then fades out and goes.
class infomation : public engine::Behaviour<infomation> {
 public:
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Image> image;
  float offsetY = 80;
  float moveTime = 1.5f;
  float alphaSpeed = 1;  // alpha lost per second while fading
  bool isDisplay = false;
  bool isKill = false;
  bool isFade = false;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  void Start() override;
  void Update() override;

  void SetText(const std::string& msg);
};
