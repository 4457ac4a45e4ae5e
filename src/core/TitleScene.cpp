/*
 * Builds the title scene from the files of its data folder, after registering the engine, core and
 * presentation component types the files may use. Reading and building add to one error list, and
 * an entry in it ends the game.
 */
#include "core/TitleScene.h"

#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"
#include "engine/World.h"
#include "engine/ui/UiTypes.h"
#include "presentation/PresentationTypes.h"

void BuildTitleScene(engine::World& world, engine::Scene&) {
  engine::ComponentTypes types;
  engine::AddEngineTypes(types);
  AddCoreTypes(types);
  AddPresentationTypes(types);
  std::vector<std::string> errors;
  auto parts = engine::ReadSceneFolder(world.resources().runtimeDir() / "data" / "scenes" / "title", errors);
  // Built only from a folder read without errors, so a half-read scene is not set up.
  if (errors.empty()) engine::BuildScene(world, parts, types, errors);
  if (errors.empty()) return;
  for (const std::string& e : errors) engine::Log::Error(e);
  engine::Log::Error("the title scene cannot be built: the game stops");
  world.RequestQuit();
}
