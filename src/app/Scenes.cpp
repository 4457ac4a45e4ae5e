#include "app/Scenes.h"

#include "core/MainScene.h"
#include "core/TitleScene.h"
#include "engine/World.h"

void RegisterScenes(engine::World& world) {
  world.RegisterScene("title", BuildTitleScene);
  world.RegisterScene("main", BuildMainScene);
}
