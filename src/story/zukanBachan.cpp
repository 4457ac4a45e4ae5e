/*
 * Runs the collection book's entry for the grandmother's story: a click hides the two portraits
 * and puts a new story book on the canvas, and the OnSprite message shows the portraits again. The
 * new mark is worked out afresh from zukanNews on waking, on each enabling, after a click and on
 * the SetNewMark message.
 */
#include "story/zukanBachan.h"

#include "core/gameManager.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/ClickMessage.h"
#include "presentation/SoundManager.h"
#include "story/ZukanNews.h"

namespace {

// The story book stands in front of the book's page.
constexpr float kStoryBookDepth = -90;

}  // namespace

void zukanBachan::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "storyDetail", storyDetail);
  engine::Link(config, links, "bachan", bachan);
  engine::Link(config, links, "jichan", jichan);
  engine::Link(config, links, "newMark", newMark);
}

// storyDetail is left out because it is the template OnClick instantiates, not a part of the
// cloned entry.
void zukanBachan::RemapReferences(const engine::CloneMap& map) {
  map.Remap(bachan);
  map.Remap(jichan);
  map.Remap(newMark);
}

void zukanBachan::RegisterMessages(engine::MessageTable& table) {
  table.On(engine::ClickMessage::kOnClick, [this] { OnClick(); });
  table.On(kSetNewMark, [this] { SetNewMark(); });
  table.On(kOnSprite, [this] { OnSprite(); });
}

void zukanBachan::Awake() {
  SetNewMark();
  OnSprite();
}

void zukanBachan::OnEnable() { SetNewMark(); }

void zukanBachan::OnClick() {
  PlaySE(world(), SoundManager::SE::BUTTON_OK);
  ShowPortraits(false);
  if (storyDetail) {
    engine::GameObject* book =
        world().Instantiate(storyDetail.get(), world().Find(gameManager::kCanvas));
    // Position and scale are set after the book has its canvas parent, as both are relative to it.
    book->localPosition = {0, 0, kStoryBookDepth};
    book->localScale = {1, 1};
  }
  SetNewMark();
}

void zukanBachan::SetNewMark() {
  if (newMark) newMark->SetActive(zukanNews::MainStory(world()));
}

void zukanBachan::OnSprite() { ShowPortraits(true); }

void zukanBachan::ShowPortraits(bool show) {
  if (bachan) bachan->SetActive(show);
  if (jichan) jichan->SetActive(show);
}
