/*
 * Looks up three components by their clone names and reports them as one JSON object; a missing
 * book or detail view gives -1, so the four keys are present in every case.
 */
#include "app/ZukanSnapshot.h"

#include "app/FindComponent.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "story/storyZukan.h"
#include "story/zukanDetail.h"
#include "story/zukanWindow.h"

nlohmann::json ZukanSnapshot(engine::World& world) {
  const zukanWindow* book = FindComponent<zukanWindow>(world, zukanWindow::kCloneName);
  const zukanDetail* detail = FindComponent<zukanDetail>(world, zukanDetail::kCloneName);
  return {{"open", book != nullptr},
          {"page", book ? book->nowPage : -1},
          {"detail", detail ? detail->customerID : -1},
          {"storyBook", FindComponent<storyZukan>(world, storyZukan::kCloneName) != nullptr}};
}
