#include "app/ZukanSnapshot.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "story/storyZukan.h"
#include "story/zukanDetail.h"
#include "story/zukanWindow.h"

namespace {

template <class T>
T* Shown(engine::World& world, const char* name) {
  engine::GameObject* object = world.Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

nlohmann::json ZukanSnapshot(engine::World& world) {
  const zukanWindow* book = Shown<zukanWindow>(world, zukanWindow::kCloneName);
  const zukanDetail* detail = Shown<zukanDetail>(world, zukanDetail::kCloneName);
  return {{"open", book != nullptr},
          {"page", book ? book->nowPage : -1},
          {"detail", detail ? detail->customerID : -1},
          {"storyBook", Shown<storyZukan>(world, storyZukan::kCloneName) != nullptr}};
}
