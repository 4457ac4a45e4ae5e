#include "app/Scenes.h"

#include "app/TestCard.h"
#include "core/MainScene.h"
#include "engine/World.h"

void RegisterScenes(engine::World& world) {
  // Until the title screen lands, the backend's test card stands in for it.
  world.RegisterScene("title", BuildTestCard);
  world.RegisterScene("main", BuildMainScene);
}
