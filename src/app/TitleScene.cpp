#include "app/TitleScene.h"

#include "app/ScreenFiles.h"
#include "core/CoreTypes.h"
#include "engine/SceneFile.h"
#include "engine/ui/UiTypes.h"
#include "presentation/PresentationTypes.h"
#include "services/ServiceTypes.h"

void BuildTitleScene(engine::World& world, engine::Scene&) {
  engine::ComponentTypes types;
  engine::AddEngineTypes(types);
  AddCoreTypes(types);
  AddPresentationTypes(types);
  AddServiceTypes(types);
  BuildScreen(world, "title", types);
}

void BuildHouseAdScene(engine::World& world, engine::Scene&) {
  engine::ComponentTypes types;
  engine::AddEngineTypes(types);
  AddCoreTypes(types);
  AddPresentationTypes(types);
  AddServiceTypes(types);
  BuildScreen(world, "housead", types, false);
}
