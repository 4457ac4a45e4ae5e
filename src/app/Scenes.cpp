#include "app/Scenes.h"

#include "app/TestCard.h"
#include "engine/World.h"

void RegisterScenes(engine::World& world) {
  // Until the diner's own scenes exist, both names show the backend's test card.
  world.RegisterScene("title", BuildTestCard);
  world.RegisterScene("main", BuildTestCard);
}
