/*
 * Makes all its copies of the configured piece in Start, scatters them, and destroys its own
 * object in the same call.
 */
#include "shop/CreateConfetti.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SceneFields.h"
#include "engine/World.h"

void CreateConfetti::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::LinkRequired(config, links, "confettiObj", confettiObj,
                       "a confetti burst needs its piece");
}

void CreateConfetti::Start() {
  engine::Random& random = world().random();
  const engine::Camera* camera = world().mainCamera();
  // Only the camera's x is followed: at x 200 the pieces start between 100 and 300. With no camera
  // they spread around 0.
  const float cameraX = camera ? camera->gameObject()->position().x : 0;
  for (int i = 0; i < kPieces; ++i) {
    engine::GameObject* piece = world().Instantiate(confettiObj.get());
    piece->localPosition = {cameraX + random.Range(-100.f, 100.f), random.Range(-150.f, 300.f), 0};
    piece->localRotation = 0;
  }
  world().Destroy(gameObject());
}
