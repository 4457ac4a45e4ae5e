/*
 * Ties the scene names used by LoadScene to the functions that build them.
 */
#include "app/Scenes.h"

#include "app/MainScene.h"
#include "app/TitleScene.h"
#include "engine/World.h"

void RegisterScenes(engine::World& world) {
  world.RegisterScene("title", BuildTitleScene);
  world.RegisterScene("HouseAd", BuildHouseAdScene);
  world.RegisterScene("main", BuildMainScene);
}
