/*
 * Passes the label's authored text to localizeManager as a key and writes the answer back. Awake
 * and OnEnable both try, until one succeeds.
 */
#include "presentation/localizeText.h"

#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/ui/Text.h"
#include "presentation/localizeManager.h"

void localizeText::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "text", text);
}

void localizeText::Awake() { TranslateText(); }

void localizeText::OnEnable() { TranslateText(); }

void localizeText::TranslateText() {
  if (hasChange) return;
  engine::Text* label = text ? text.get() : gameObject()->GetComponent<engine::Text>();
  localizeManager* manager = scriptManager::Get<localizeManager>(world());
  if (!label || !manager) return;
  label->text = manager->GetString(label->text);
  // Set only on success, so a missing label or manager is tried again at the next enable. Without
  // it, text already translated would be looked up as a key.
  hasChange = true;
}
