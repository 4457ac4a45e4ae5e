/*
 * Turns the pages of the collection book by sliding one wide strip sideways. Arrows, number
 * buttons and swipes all end in Next, Prev or GotoPage, which change nowPage and then call Slide
 * for the sound, the arrows and the move. nowPage stays within 0..maxPage because each of the
 * three checks its bounds first, and SendToPageButton relies on that when it indexes the buttons.
 */
#include "story/zukanWindow.h"

#include "core/PerformanceManager.h"
#include "core/scriptManager.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "presentation/AnyObjectExists.h"
#include "presentation/SoundManager.h"
#include "presentation/Swipe.h"
#include "story/pageButton.h"
#include "story/storyZukan.h"
#include "story/zukanDetail.h"

namespace {

constexpr const char* kBackKeyPanel = "BackKeyPanel";

}  // namespace

void zukanWindow::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::LinkAll(config, links, "pageNumberObj", pageNumberObj);
  engine::Link(config, links, "rightArrow", rightArrow);
  engine::Link(config, links, "leftArrow", leftArrow);
  engine::Link(config, links, "page", page);
}

void zukanWindow::RemapReferences(const engine::CloneMap& map) {
  for (auto& button : pageNumberObj) map.Remap(button);
  map.Remap(rightArrow);
  map.Remap(leftArrow);
  map.Remap(page);
}

void zukanWindow::RegisterMessages(engine::MessageTable& table) {
  table.On("Next", [this] { Next(); });
  table.On("Prev", [this] { Prev(); });
  // The messages count pages from 1, nowPage from 0.
  table.On("GotoPage01", [this] { GotoPage(0); });
  table.On("GotoPage02", [this] { GotoPage(1); });
  table.On("GotoPage03", [this] { GotoPage(2); });
}

// Only the arrows are set here; the strip is not moved, so it has to be laid out with page 0 in
// view.
void zukanWindow::Start() {
  nowPage = 0;
  ShowArrows();
}

void zukanWindow::Update() {
  // The story book too keeps its swipes: a page turning behind it would surprise the player
  // when it closes.
  if (AnyObjectExists(world(), {zukanDetail::kCloneName, storyZukan::kCloneName, kBackKeyPanel}))
    return;
  Swipe* swipe = scriptManager::Get<Swipe>(world(), InputManager::kObjectName);
  if (!swipe) return;
  const std::string direction = swipe->CheckSwipe();
  // The strip follows the finger: a swipe to the right brings in the page on the left.
  if (direction == "right") Prev();
  if (direction == "left") Next();
}

void zukanWindow::Next() {
  if (nowPage >= maxPage) return;
  // The old button is switched off before nowPage changes, as afterwards its number would be lost.
  SendToPageButton(nowPage, pageButton::kOffClick);
  ++nowPage;
  SendToPageButton(nowPage, pageButton::kOnClick);
  Slide();
}

void zukanWindow::Prev() {
  if (nowPage <= 0) return;
  SendToPageButton(nowPage, pageButton::kOffClick);
  --nowPage;
  SendToPageButton(nowPage, pageButton::kOnClick);
  Slide();
}

void zukanWindow::GotoPage(int p) {
  if (p < 0 || p > maxPage) return;
  nowPage = p;
  Slide();
}

void zukanWindow::SendToPageButton(int p, const char* message) const {
  if (const auto& button = pageNumberObj[static_cast<size_t>(p)]) button->SendMessage(message);
}

void zukanWindow::ShowArrows() const {
  if (leftArrow) leftArrow->SetActive(nowPage > 0);
  if (rightArrow) rightArrow->SetActive(nowPage < maxPage);
}

// nowPage must already hold the new page. Page 2 puts the strip at -640 * 2 = -1280; the target
// comes from the page number, not from the present position, so quick turns in a row do not add up
// an error.
void zukanWindow::Slide() {
  PlaySE(world(), SoundManager::SE::ZUKAN_PAGE);
  ShowArrows();
  if (page) world().tweens().MoveTo(page.get(), {-pageWidth * nowPage, 0, 0}, pageSpeed);
}
