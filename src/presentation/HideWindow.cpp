/*
 * Hides a window, then destroys it if its name marks a copy.
 */
#include "presentation/HideWindow.h"

#include "engine/GameObject.h"
#include "engine/World.h"

void HideWindow(engine::GameObject& window) {
  window.SetActive(false);
  if (window.name().ends_with("(Clone)")) window.world().Destroy(&window);
}
