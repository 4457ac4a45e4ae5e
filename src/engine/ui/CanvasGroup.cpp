#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine {
namespace {

template <class Allows>
bool AllGroupsAbove(const GameObject& object, Allows allows) {
  // A group is a renderer: only those are asked (buttons ask every frame).
  for (const GameObject* o = &object; o; o = o->parent())
    for (const Renderer* r : o->renderers()) {
      auto* group = dynamic_cast<const CanvasGroup*>(r);
      if (group && group->enabled() && !allows(*group)) return false;
    }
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
