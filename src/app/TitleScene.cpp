#include "app/TitleScene.h"

#include "app/ScreenFiles.h"
#include "core/CoreTypes.h"
#include "engine/SceneFile.h"
#include "engine/ui/UiTypes.h"
#include "presentation/PresentationTypes.h"
#include "services/ServiceTypes.h"

namespace {

// The title and the house advertisement over it are made of the same kinds of components.
engine::ComponentTypes TitleTypes() {
  engine::ComponentTypes types;
  engine::AddEngineTypes(types);
  AddCoreTypes(types);
  AddPresentationTypes(types);
  AddServiceTypes(types);
  return types;
}

}  // namespace

void BuildTitleScene(engine::World& world, engine::Scene&) {
  BuildScreen(world, "title", TitleTypes());
}

void BuildHouseAdScene(engine::World& world, engine::Scene&) {
  BuildScreen(world, "housead", TitleTypes(), false);
}
