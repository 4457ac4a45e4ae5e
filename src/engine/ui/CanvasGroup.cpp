#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine {
namespace {

template <class Allows>
bool AllGroupsAbove(const GameObject& object, Allows allows) {
  for (const GameObject* o = &object; o; o = o->parent())
    for (CanvasGroup* group : o->GetComponents<CanvasGroup>())
      if (group->enabled() && !allows(*group)) return false;
  return true;
}

}  // namespace

bool CanvasGroup::RaycastsAllowed(const GameObject& object) {
  return AllGroupsAbove(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

bool CanvasGroup::InteractionAllowed(const GameObject& object) {
  return AllGroupsAbove(object, [](const CanvasGroup& g) { return g.interactable; });
}

}  // namespace engine
