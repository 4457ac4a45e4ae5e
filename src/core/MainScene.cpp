/*
 * Registers the component types of the engine and of each game module, then builds the main scene
 * from its data folder.
 */
#include "core/MainScene.h"

#include "core/CoreTypes.h"
#include "customers/CustomerTypes.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"
#include "engine/World.h"
#include "engine/ui/UiTypes.h"
#include "food/FoodTypes.h"
#include "guidance/GuidanceTypes.h"
#include "presentation/PresentationTypes.h"
#include "services/ServiceTypes.h"
#include "shop/ShopTypes.h"
#include "story/StoryTypes.h"

void BuildMainScene(engine::World& world, engine::Scene&) {
  engine::ComponentTypes types;
  engine::AddEngineTypes(types);
  AddCoreTypes(types);
  AddCustomerTypes(types);
  AddFoodTypes(types);
  AddGuidanceTypes(types);
  AddPresentationTypes(types);
  AddServiceTypes(types);
  AddShopTypes(types);
  AddStoryTypes(types);
  std::vector<std::string> errors;
  auto parts = engine::ReadSceneFolder(world.resources().runtimeDir() / "data" / "scenes" / "main", errors);
  // Building needs the complete type table and parts read without error; after a failed read it is
  // skipped.
  if (errors.empty()) engine::BuildScene(world, parts, types, errors);
  if (errors.empty()) return;
  // Both steps collect their errors in one list, so the log shows all of them before the world is
  // asked to quit.
  for (const std::string& e : errors) engine::Log::Error(e);
  engine::Log::Error("the main scene cannot be built: the game stops");
  world.RequestQuit();
}
