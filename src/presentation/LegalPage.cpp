/*
 * Fills a legal window with one page's texts and scrolls it by mouse wheel. Messages drive it: the
 * opener sends SetPage with a page name, which looks up the texts, resizes the content and jumps
 * to the top, and Close plays the cancel click and hides the window. Update relies on the height
 * SetPage gave the content.
 */
#include "presentation/LegalPage.h"

#include <algorithm>

#include "core/TextTable.h"
#include "core/scriptManager.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "presentation/HideWindow.h"
#include "presentation/SoundManager.h"

void LegalPage::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::LinkRequired(config, links, "title", title, "a legal page needs its title label");
  engine::LinkRequired(config, links, "body", body, "a legal page needs its text label");
  engine::LinkRequired(config, links, "content", content,
                       "a legal page needs its scrolled content");
}

void LegalPage::RemapReferences(const engine::CloneMap& map) {
  map.Remap(title);
  map.Remap(body);
  map.Remap(content);
}

void LegalPage::RegisterMessages(engine::MessageTable& table) {
  table.OnString(kSetPage, [this](const std::string& page) { SetPage(page); });
  table.On(kClose, [this] { Close(); });
}

// Page "tos" reads the rows "legal_tos_title" and "legal_tos_body". The title is set even when the
// body or content is missing.
void LegalPage::SetPage(const std::string& page) {
  auto text = [this](const std::string& key) { return TextTable::Text(world(), key); };
  if (title) title->text = text("legal_" + page + "_title");
  if (!body || !content) return;
  body->text = text("legal_" + page + "_body");
  // The content is as tall as the text, so the scroll area knows how far it reaches; the text
  // hangs from the content's top.
  engine::GameObject& label = *body->gameObject();
  // The height depends on the new text and on the label's width, so this must follow the text
  // assignment.
  label.size.y = body->PreferredHeight(label.size.x);
  content->size.y = label.size.y;
  label.localPosition.y = 0;
  if (auto* scroll = gameObject()->GetComponentInChildren<engine::ScrollRect>())
    scroll->SetVerticalNormalizedPosition(1);
}

void LegalPage::Update() {
  float notches = world().input().wheel();
  if (notches == 0 || !content) return;
  auto* scroll = gameObject()->GetComponentInChildren<engine::ScrollRect>();
  engine::GameObject* view = scroll ? scroll->gameObject() : nullptr;
  if (!view) return;
  // Turning the wheel down reads on; the text stays between its ends.
  float hidden = std::max(content->size.y - view->size.y, 0.f);
  // Text that fits its view has nothing to scroll, and the division below needs a hidden height
  // above zero.
  if (hidden <= 0) return;
  // Position 1 is the top and 0 the bottom. With 1000 of content in a 600 view, 400 is hidden, so
  // one notch moves the position by 80 / 400 = 0.2.
  float position = scroll->verticalNormalizedPosition() + notches * kWheelStep / hidden;
  scroll->SetVerticalNormalizedPosition(std::clamp(position, 0.f, 1.f));
}

void LegalPage::Close() {
  PlaySE(world(), SoundManager::SE::BUTTON_CANCEL);
  HideWindow(*gameObject());
}
