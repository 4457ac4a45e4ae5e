/*
 * Plays the cancel sound, then destroys the button's parent; without a parent, only the sound
 * happens.
 */
#include "presentation/CloseParent.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "presentation/SoundManager.h"

void CloseParentWithCancelClick(engine::Component& button) {
  PlaySE(button.world(), SoundManager::SE::BUTTON_CANCEL);
  if (engine::GameObject* window = button.gameObject()->parent()) button.world().Destroy(window);
}
