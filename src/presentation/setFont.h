#pragma once

#include "engine/Component.h"
#include "presentation/fontManager.h"

// Gives one label the game's font of a type and, unless NOCHANGE, a colour of the palette.
class setFont : public engine::Behaviour<setFont> {
 public:
  fontManager::FONTSIZE size = fontManager::FONTSIZE::MEDIUM;
  fontManager::FONTTYPE type = fontManager::FONTTYPE::NORMAL;
  fontManager::FONTCOLOR color = fontManager::FONTCOLOR::NOCHANGE;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Start() override;
};
