#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// A window other windows open over (the dish list under the cook window, the book under its
// views). While one of them shows, this window's own title ribbon and close button are hidden,
// so that only the top window's read and the one below recedes behind its backdrop.
class CoveredWindow : public engine::Behaviour<CoveredWindow> {
 public:
  std::vector<std::string> coveredBy;                 // names of the windows that open over it
  std::vector<engine::Ref<engine::GameObject>> hide;  // what only the top window shows

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  // After the frame's windows opened and closed, so that a window never shows both for a frame.
  void LateUpdate() override;
  bool Covered() const;
};
