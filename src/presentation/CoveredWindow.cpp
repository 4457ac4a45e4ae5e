/*
 * Switches a list of objects off while a window named in the scene's configuration can be found,
 * and on again afterwards.
 */
#include "presentation/CoveredWindow.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"

void CoveredWindow::Configure(engine::Config& config, engine::SceneLinks& links) {
  config.Read("coveredBy", coveredBy);
  if (coveredBy.empty()) config.Error("coveredBy", "expected the names of the windows over it");
  engine::LinkEach(config, links, "hide", hide);
}

void CoveredWindow::RemapReferences(const engine::CloneMap& map) {
  for (auto& object : hide) map.Remap(object);
}

bool CoveredWindow::Covered() const {
  return std::any_of(coveredBy.begin(), coveredBy.end(),
                     [this](const std::string& name) { return world().Find(name) != nullptr; });
}

// Runs each frame and overrules what others set: a listed object switched off elsewhere comes back
// here while nothing covers the window.
void CoveredWindow::LateUpdate() {
  bool show = !Covered();
  for (auto& object : hide)
    if (object && object->activeSelf() != show) object->SetActive(show);
}
