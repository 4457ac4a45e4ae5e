#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// A dish served on a customer's table: it shows the dish's picture.
class tableFood : public engine::Behaviour<tableFood> {
 public:
  static constexpr const char* kSetTexture = "SetTexture";  // int: the dish

  int foodID = -1;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void SetTexture(int id);

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
