/*
 * Adds up unscaled frame time and, late in the frame, has the gameManager on the same object save
 * when the interval is over or a save was asked for.
 */
#include "core/AutoSave.h"

#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"

void AutoSave::Request(engine::World& world) {
  if (AutoSave* saver = scriptManager::Get<AutoSave>(world)) saver->Request();
}

void AutoSave::Update() { sinceSave += world().time().unscaledDeltaTime; }

void AutoSave::LateUpdate() {
  if (!requested && sinceSave < kInterval) return;
  gameManager* controller = gameObject()->GetComponent<gameManager>();
  // Leaving before the two resets keeps the request waiting for a later frame.
  if (!controller || controller->isBackGround) return;
  requested = false;
  sinceSave = 0;
  controller->SaveAll();
}
