/*
 * Copies a font and, if wanted, a colour from fontManager to the Text on the same object, once at
 * Start.
 */
#include "presentation/setFont.h"

#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/ui/Text.h"

void setFont::Configure(engine::Config& config, engine::SceneLinks&) {
  // The integers begin as the current enum values, so one that Read leaves alone survives the
  // casts back.
  int s = static_cast<int>(size), t = static_cast<int>(type), c = static_cast<int>(color);
  config.Read("size", s);
  config.Read("type", t);
  config.Read("color", c);
  size = static_cast<fontManager::FONTSIZE>(s);
  type = static_cast<fontManager::FONTTYPE>(t);
  color = static_cast<fontManager::FONTCOLOR>(c);
}

void setFont::Start() {
  auto* label = gameObject()->GetComponent<engine::Text>();
  if (!label) {
    engine::Log::Error("テキストコンポーネントが貼り付けられていません。 : " +
                       gameObject()->name());
    return;
  }
  fontManager* fonts = scriptManager::Get<fontManager>(world());
  if (!fonts) return;
  label->font = fonts->GetFont(type);
  // NOCHANGE keeps the label's own colour; passed on, it would ask the palette for index 7.
  if (color != fontManager::FONTCOLOR::NOCHANGE) label->color = fonts->GetColor(color);
}
