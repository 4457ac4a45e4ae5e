/*
 * Collects the component types of the engine and of each part of the game in one local registry,
 * then builds the screen "main" with it. A new group of types has to be added before the
 * BuildScreen call.
 */
#include "app/MainScene.h"

#include "app/ScreenFiles.h"
#include "core/CoreTypes.h"
#include "customers/CustomerTypes.h"
#include "engine/SceneFile.h"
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
  BuildScreen(world, "main", types);
}
