#include "app/TitleScene.h"

#include "app/ScreenFiles.h"
#include "core/CoreTypes.h"
#include "engine/SceneFile.h"
#include "engine/ui/UiTypes.h"
#include "presentation/PresentationTypes.h"

void BuildTitleScene(engine::World& world, engine::Scene&) {
  engine::ComponentTypes types;
  engine::AddEngineTypes(types);
  AddCoreTypes(types);
  AddPresentationTypes(types);
  BuildScreen(world, "title", types);
}
