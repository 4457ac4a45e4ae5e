#pragma once

#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "shop/Confetti.h"
#include "shop/CreateConfetti.h"
#include "shop/fever.h"

// Fever mode kept running over the whole benchmark, with at least `pieces` of confetti falling
// (its own bursts come on top). Returns how many fall now; 0 when fever mode could not run.
inline int KeepFeverShowing(engine::World& world, int pieces = 300) {
  gameManager* game = scriptManager::Get<gameManager>(world);
  if (!game) return 0;
  engine::GameObject* timer = world.Find(fever::kObjectName);
  if (!timer) {
    game->GotoFeverMode();
    timer = world.Find(fever::kObjectName);
  }
  fever* show = timer ? timer->GetComponent<fever>() : nullptr;
  if (!show || !game->isFeverMode) return 0;
  show->count = show->feverTimeMax;
  const engine::GameObject* piece =
      show->confettiTemplate->GetComponent<CreateConfetti>()->confettiObj.get();
  int alive = Confetti::CountAlive(world);
  for (; alive < pieces; ++alive) world.Instantiate(piece);
  return alive;
}
