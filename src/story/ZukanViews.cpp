/*
 * Finds each view by the name its clone carries and copies one value from it into the snapshot.
 */
#include "story/ZukanViews.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "story/EndingMove.h"
#include "story/tanzakuDetail.h"

namespace {

// Null when no object has the name and also when it lacks the component, so -1 covers both.
template <class T>
T* Shown(engine::World& world, const char* name) {
  engine::GameObject* view = world.Find(name);
  return view ? view->GetComponent<T>() : nullptr;
}

}  // namespace

void FillZukanViews(engine::World& world, nlohmann::json& zukan) {
  auto* strip = Shown<tanzakuDetail>(world, tanzakuDetail::kCloneName);
  auto* ending = Shown<EndingMove>(world, EndingMove::kCloneName);
  zukan["tanzaku"] = strip ? strip->charID : -1;
  zukan["ending"] = ending ? ending->state : -1;
}
